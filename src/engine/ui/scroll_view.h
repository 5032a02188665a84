#pragma once

#include "engine/scene/action.h"
#include "engine/ui/pointer.h"

namespace sb {

/// Lets the player drag and wheel a large object about inside its parent, the viewport, and never past
/// its edges. Code may also move the content itself.
class ScrollView : public Component, public PointerHandler {
public:
    static void describe(Schema<ScrollView>& schema);

    Handle<Object> content;  ///< By default "Viewport/Content".
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    List<Action> onChange;
    Signal<> changed;  ///< In every frame in which the content has moved, whoever moved it.

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void stop() { velocity_ = {}; }

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;
    void check(ContentReport& report) const override;

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onDisable() override;

    Handle<Object> scrolled() const { return content ? content : find("Viewport/Content"); }
    /// The positions that the content may take.
    Rect range() const;
    void moveTo(Vec2 position);

    Vec2 velocity_;
    Vec2 lastPosition_;
    bool dragging_ = false;
};

}  // namespace sb
