/*
 * Turns pointer drags and the horizontal arrow keys into move signals. On each frame that
 * listens() allows, onFrame handles press, drag and release in that order: TouchDown decides
 * whether the press counts and where the drag is measured from, TouchMove reads the drag, and
 * TouchUp ends it. isOnArea carries the verdict on the press to the later calls, and isScreenCotrl
 * remembers that a pointer is down. showJoy, at the end, uses the same area test to place a child
 * object.
 */
#include "puzzles/motion/joystick.h"

#include <algorithm>
#include <numbers>

#include "core/events/click_binding.h"
#include "core/panels/panel_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace sb {
namespace {

constexpr float stride = 0.1f;
// A shorter drag neither shows the pad nor sends a move. It also keeps a drag of length zero away
// from normalized().
constexpr float deadZone = 10;

}  // namespace

void TouchArea::describe(RecordSchema<TouchArea>& schema) {
    schema.field("x", &TouchArea::x);
    schema.field("y", &TouchArea::y);
    schema.field("width", &TouchArea::width);
    schema.field("height", &TouchArea::height);
}

// The point is measured from the middle of the canvas, and adding 0.5 moves the origin to the
// bottom left: a quarter of the width left of the middle gives -0.25 + 0.5 = 0.25.
bool TouchArea::holds(Vec2 canvasPoint) const {
    const Vec2 fraction{canvasPoint.x / canvasSize.x + 0.5f, canvasPoint.y / canvasSize.y + 0.5f};
    return Rect{{x, y}, {x + width, y + height}}.contains(fraction);
}

void Joystick::describe(Schema<Joystick>& schema) {
    schema.ignoresPrerequisites(true);
    schema.savesBoard("");
    schema.field("joystick", &Joystick::joystick);
    schema.field("joystickRadius", &Joystick::joystickRadius);
    schema.field("touchArea", &Joystick::touchArea);
    schema.field("locked", &Joystick::locked);
    schema.field("showOP", &Joystick::showOP);
    schema.method("enabled", &Joystick::setSwitchedOn);
    schema.method("visible", &Joystick::setVisible);
    schema.method("Reset", &Joystick::Reset);
    schema.method("AllHeid", &Joystick::AllHeid);
    schema.method("show", &Joystick::show);
    schema.method("heid", &Joystick::heid);
    schema.method("ReplaceImmediate", &Joystick::ReplaceImmediate);
}

void Joystick::onStart() {
    jump = find("../jump");
    NewEventInterface::AddOnEvent(jump, {this, &Joystick::jumpClick});
    selfDefaultPosition = object().worldPosition();
    // A size above 1 cannot be a fraction of the screen, so all four values are then taken as
    // canvas units and converted.
    if (touchArea.width > 1 || touchArea.height > 1) {
        touchArea = {touchArea.x / canvasSize.x, touchArea.y / canvasSize.y, touchArea.width / canvasSize.x,
                     touchArea.height / canvasSize.y};
    }
    joystickDefaultLocalPos = joystick->position;
    // Has to come after both default positions are stored and before the two calls below, which
    // would otherwise return without moving or showing anything.
    isStarted = true;
    Reset();
    setVisible(m_visible);
}

void Joystick::onFrame() {
    jump->setActive(showOP);
    const Input& in = input();
    if (!listens()) {
        // If listening stops in the middle of a drag, the release is still reported once the
        // pointer is let go.
        if (isScreenCotrl && !in.pointerHeld()) {
            isScreenCotrl = false;
            TouchUp();
        }
        return;
    }

    if (in.pointerWentDown()) TouchDown();
    if (in.pointerWentDown() || in.pointerHeld()) {
        isScreenCotrl = true;
        TouchMove();
    }
    if (isScreenCotrl && !in.pointerHeld()) {
        isScreenCotrl = false;
        TouchUp();
    }
    if (const float horizontal = in.arrows().x; horizontal != 0) {
        isScreenCotrl = false;
        // The other axis would lead into the screen.
        OnTouchMove({horizontal * stride, 0});
    } else if (!isScreenCotrl) {
        // Skipped while a pointer is down, since it would hide the pad and clear isOnArea in the
        // middle of a drag.
        TouchUp();
    }
}

bool Joystick::listens() const {
    return !PanelManager::isUiShow && showOP && m_enabled;
}

void Joystick::TouchDown() {
    const Vec2 press = input().pointerPosition();
    // Stored before the return, so a press outside the area makes TouchMove ignore the whole drag
    // that follows.
    isOnArea = touchArea.holds(press);
    if (!isOnArea) return;
    touchOrigin = locked ? joystick->worldPosition() : press;
    if (!locked) object().position = press;
    OnTouchDown();
}

void Joystick::TouchMove() {
    const Vec2 drag = input().pointerPosition() - touchOrigin;
    if (!isOnArea || length(drag) < deadZone) return;
    show();
    // The knob follows the drag only as far as the radius. With a radius of 200, a drag of {300,
    // 400} is 500 long, so the knob moves by {0.6, 0.8} * 200 = {120, 160}, and the power below is
    // 1.
    const float travel = std::min(length(drag), joystickRadius);
    joystick->position = joystickDefaultLocalPos + normalized(drag) * travel;
    // Without a listener the knob still moves, but data keeps its earlier reading.
    if (OnTouchMove.empty()) return;

    const float angle = angleBetween(0, angleOf(drag));
    data = {angle * std::numbers::pi_v<float> / 180, angle, wrapAngle(angle), travel / joystickRadius};
    // Sent after data is filled, so that handlers can read this frame's values. The vertical part
    // of the drag is dropped.
    OnTouchMove({drag.x > 0 ? stride : -stride, 0});
}

void Joystick::TouchUp() {
    heid();
    isOnArea = false;
    OnTouchUp();
}

void Joystick::jumpClick() {
    if (listens()) OnJump();
}

void Joystick::setSwitchedOn(bool on) {
    m_enabled = on;
    Reset();
}

void Joystick::setVisible(bool visible) {
    m_visible = visible;
    // Before the start the wish is only stored, and onStart applies it. This switches the images
    // themselves, apart from the alpha that show and heid set.
    if (!isStarted) return;
    get<Image>()->setEnabled(visible);
    joystick->get<Image>()->setEnabled(visible);
}

void Joystick::Reset() {
    isOnArea = false;
    ReplaceImmediate();
}

void Joystick::ReplaceImmediate() {
    // Until onStart has run there are no stored positions to go back to.
    if (!isStarted) return;
    if (!locked) object().setWorldPosition(selfDefaultPosition);
    if (joystick) joystick->position = joystickDefaultLocalPos;
}

void Joystick::setAlpha(float alpha) {
    get<Image>()->color.a = joystick->get<Image>()->color.a = alpha;
}

/// Moves its first child to wherever a press starts.
class showJoy final : public Component {
public:
    static void describe(Schema<showJoy>& schema) {
        schema.field("touchArea", &showJoy::touchArea);
        schema.field("locked", &showJoy::locked);
        schema.method("TouchDown", &showJoy::TouchDown);
    }

    void TouchDown() {
        const Vec2 press = input().pointerPosition();
        // The area is used as it is, without the conversion in Joystick::onStart, so it must be
        // given in fractions.
        if (touchArea.holds(press) && !locked) object().child(0).position = press;
    }

private:
    void onFrame() override {
        if (!PanelManager::isUiShow && input().pointerWentDown()) TouchDown();
    }

    TouchArea touchArea;
    bool locked = false;
};

SB_COMPONENT(Joystick);
SB_COMPONENT(showJoy);

}  // namespace sb
