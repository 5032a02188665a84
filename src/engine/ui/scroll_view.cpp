/*
 * Moves the content within the limits that `range` works out from its size and the viewport's.
 * Drags and the wheel move it at once through `moveTo`; `onLateFrame` then measures the speed of a
 * drag, lets the content glide on after it, and announces movement by comparing with the position
 * of the last frame.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/ui/hotspot.h"
#include "engine/ui/input.h"
#include "engine/ui/list_layout.h"

namespace sb {
namespace {

constexpr float wheelStep = 60;
constexpr float speedLeftAfterASecond = 0.05f;
constexpr float slowestGlide = 10;

}  // namespace

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.field("content", &ScrollView::content);
    schema.field("horizontal", &ScrollView::horizontal);
    schema.field("vertical", &ScrollView::vertical);
    schema.field("inertia", &ScrollView::inertia);
    schema.field("onChange", &ScrollView::onChange);
}

void ScrollView::check(ContentReport& report) const {
    const Handle<Object> viewport = scrolled() ? scrolled()->parent() : Handle<Object>();
    report.require(viewport && !viewport->rect().empty(), "needs content inside a viewport that has a size");
}

void ScrollView::onCreate() {
    makeTouchable(object());
    content = scrolled();
    // Without this the first frame would take the starting position for a movement.
    if (content) lastPosition_ = content->position;
}

void ScrollView::onStart() {
    if (content) moveTo(content->position);
}

void ScrollView::onDisable() {
    dragging_ = false;
    stop();
}

Rect ScrollView::range() const {
    const Object& moved = *scrolled();
    // A layout with `fit` may still change the content's size, on which the limits depend.
    if (const auto layout = moved.get<ListLayout>(); layout && layout->enabled()) layout->arrange();
    const Rect view = moved.parent()->rect();
    const Rect extent = Affine::of({}, moved.angle, moved.scale).bounds(moved.rect());
    // At the minimum the right and top edges meet the viewport's, at the maximum the left and
    // bottom ones. A view from -100 to 100 and content from -300 to 300 allow -200 to 200.
    Rect range{view.max - extent.max, view.min - extent.min};
    // Content that is smaller than the viewport rests on the side of its pivot.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (range.min.*axis <= range.max.*axis) continue;
        range.min.*axis = range.max.*axis = mix(range.max.*axis, range.min.*axis, moved.pivot.*axis);
    }
    return range;
}

void ScrollView::moveTo(Vec2 position) {
    const Rect allowed = range();
    Vec2& place = scrolled()->position;
    if (horizontal) place.x = std::clamp(position.x, allowed.min.x, allowed.max.x);
    if (vertical) place.y = std::clamp(position.y, allowed.min.y, allowed.max.y);
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect allowed = range();
    // Runs against the position, as content moves left to show its right side: with limits of -200
    // and 200, position 100 gives 100 / 400 = 0.25.
    const Vec2 travelled = allowed.max - scrolled()->position;
    const auto part = [](float length, float whole) { return whole > 0 ? length / whole : 0; };
    return {part(travelled.x, allowed.size().x), part(travelled.y, allowed.size().y)};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    stop();
    const Rect allowed = range();
    moveTo(allowed.max - allowed.size() * position);
}

bool ScrollView::handles(Pointer kind) const {
    return kind == Pointer::Drag || kind == Pointer::DragEnd || kind == Pointer::Wheel;
}

void ScrollView::onPointer(const PointerEvent& event) {
    if (event.kind == Pointer::Drag) {
        dragging_ = true;
        const Object& viewport = *content->parent();
        // The difference of two converted points follows the viewport's scale and angle, while its
        // own position cancels out.
        moveTo(content->position + viewport.toLocal(event.position) -
               viewport.toLocal(event.position - event.delta));
    } else if (event.kind == Pointer::Wheel) {
        stop();
        // A view that scrolls only sideways also takes the vertical wheel: a y of -1 becomes an x
        // of 1 and moves the content 60 to the left.
        const Vec2 notches = vertical ? event.delta : Vec2{event.delta.x - event.delta.y, 0};
        moveTo(content->position - notches * wheelStep);
    } else {
        dragging_ = false;
    }
}

void ScrollView::onLateFrame() {
    if (!content) return;
    const float seconds = gameClock().frameTime();
    // Also ends a drag whose `DragEnd` never came.
    dragging_ = dragging_ && input().pointerHeld();
    if (dragging_ && seconds > 0) {
        // Blends in a share of the newest speed, a quarter at 60 frames a second, so that one
        // uneven frame does not decide the glide.
        velocity_ =
            mix(velocity_, (content->position - lastPosition_) / seconds, std::min(1.0f, seconds * 15));
    } else if (!inertia || input().pointerWentDown() || length(velocity_) < slowestGlide) {
        stop();
    }
    // Runs even at rest, to bring back content that code has moved too far or whose size has
    // changed.
    moveTo(content->position + (dragging_ ? Vec2{} : velocity_ * seconds));
    if (!dragging_) velocity_ = velocity_ * std::pow(speedLeftAfterASecond, seconds);

    // A glide that has reached the edge no longer moves, so its speed is dropped here.
    if (std::exchange(lastPosition_, content->position) == content->position) {
        if (!dragging_) stop();
        return;
    }
    perform(onChange);
    changed();
}

SB_COMPONENT(ScrollView);

}  // namespace sb
