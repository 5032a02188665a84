#pragma once

#include "engine/scene/component.h"

namespace sb {

/// A joystick's latest reading.
struct JoystickData {
    float radians = 0;
    float angle = 0;     ///< From -180 to 180.
    float angle360 = 0;  ///< From 0 to 360.
    float power = 0;     ///< From 0 to 1.
};

/// A part of the screen, in fractions of it from the bottom left.
struct TouchArea {
    static void describe(RecordSchema<TouchArea>& schema);

    /// With its left and bottom edges, but not the other two.
    bool holds(Vec2 canvasPoint) const;

    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

/// An on-screen pad that jumps to where a press starts, and turns the drag, or the arrow keys, into moves.
class Joystick final : public Component {
public:
    static void describe(Schema<Joystick>& schema);

    Signal<> OnTouchDown;
    Signal<> OnJump;
    Signal<Vec2> OnTouchMove;
    Signal<> OnTouchUp;  ///< Also on every frame without input.
    JoystickData data;
    bool showOP = false;  ///< It reads input, and shows the jump button, only for a walker that sets this.

    /// Unlike a component that is not enabled, a pad that is switched off still sees a press end.
    void setSwitchedOn(bool on);
    void setVisible(bool visible);
    void Reset();
    void AllHeid() { TouchUp(); }
    void show() { setAlpha(1); }
    void heid() { setAlpha(0); }
    void ReplaceImmediate();
    void TouchUp();

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override { Reset(); }

    bool listens() const;
    void TouchDown();
    void TouchMove();
    void jumpClick();
    void setAlpha(float alpha);

    Handle<Object> joystick;  ///< The knob.
    float joystickRadius = 200;
    TouchArea touchArea;
    bool locked = false;  ///< It stays in place.

    Handle<Object> jump;
    Vec2 touchOrigin;
    Vec2 selfDefaultPosition;
    Vec2 joystickDefaultLocalPos;
    bool isStarted = false;
    bool isOnArea = false;
    bool isScreenCotrl = false;  ///< The input comes from the pointer, not from the keys.
    bool m_enabled = true;
    bool m_visible = true;
};

}  // namespace sb
