/*
 * Turns the pad's events into steps, a facing and animation triggers. The pad is a separate object
 * in the scene, so the walker keeps the ids of its three listeners, taking them on start or on a
 * later enabling and giving them back on disabling. While the pad's handle is empty, nothing is
 * subscribed or removed.
 */
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "puzzles/motion/joystick.h"

namespace sb {

/// A character that the pad on the interface layer walks left and right, and makes hop.
class JoystickManager final : public Component {
public:
    static void describe(Schema<JoystickManager>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("moveSpeed", &JoystickManager::moveSpeed);
        schema.field("speed", &JoystickManager::speed);
        schema.method("MoveOver", &JoystickManager::MoveOver);
        schema.method("jump", &JoystickManager::jump);
        schema.method("changeState", &JoystickManager::changeState);
    }

    void check(ContentReport& report) const override {
        report.require(object().as<Animator>(), "a walker needs an Animator");
    }

    // Each event makes one step, whatever time has passed: a push.x of -0.5 at speed 1 shifts by
    // -0.15 world units and mirrors the figure to the left. The upward part of the push is
    // ignored.
    void OnJoystickMove(Vec2 push) {
        shift({push.x * 0.3f * speed, 0});
        changeState("run");
        object().scale = {push.x > 0 ? 1.0f : -1.0f, 1};
    }

    void MoveOver() { changeState("idle"); }
    void jump() { shift({0, 1}); }

    // Move events call this again and again, so a trigger is set only if the playing clip's name
    // does not contain the wanted one. With no clip playing, nothing is set.
    void changeState(const std::string& name) {
        const std::string playing = playerAni ? playerAni->playing() : "";
        if (!playing.empty() && !contains(playing, name)) playerAni->setTrigger(name);
    }

private:
    void onStart() override {
        const Handle<Object> pad = world().find("Canvas_ui/Root/joy");
        if (pad) joystick = pad->get<Joystick>();
        if (!joystick) fail("the scene has no Joystick at Canvas_ui/Root/joy");
        subscribe();
        playerAni = get<Animator>();
        playerAni->setInteger("type", 1);
        playerAni->setTrigger("idle");
    }

    // The pad is looked up in onStart, so an enabling before that leaves the subscribing to
    // onStart.
    void onEnable() override {
        if (joystick) subscribe();
    }

    void onDisable() override {
        if (!joystick) return;
        joystick->showOP = false;
        // The listeners are still attached here, so a touch-up raised by this call can bring the
        // walker back to idle.
        joystick->TouchUp();
        joystick->OnTouchMove.remove(moveListener);
        joystick->OnTouchUp.remove(upListener);
        joystick->OnJump.remove(jumpListener);
    }

    void subscribe() {
        moveListener = joystick->OnTouchMove.add({this, &JoystickManager::OnJoystickMove});
        upListener = joystick->OnTouchUp.add({this, &JoystickManager::MoveOver});
        jumpListener = joystick->OnJump.add({this, &JoystickManager::jump});
        joystick->showOP = true;
    }

    /// In world units along its own axes, whichever way it faces.
    void shift(Vec2 by) { object().position += rotated(by, object().angle) * canvasUnitsPerWorldUnit; }

    Handle<Joystick> joystick;
    float moveSpeed = 10;  ///< Has no effect.
    float speed = 1;
    Handle<Animator> playerAni;
    int moveListener = 0, upListener = 0, jumpListener = 0;
};

SB_COMPONENT(JoystickManager);

}  // namespace sb
