#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/input.h"
#include "engine/ui/stacking.h"
#include "support/engine_test.h"

namespace sb {

/// An engine that is given raw input, one event to a frame.
class UiTest : public EngineTest {
protected:
    using enum InputEvent::Type;

    void act(const InputEvent& event) {
        input().post(event);
        runFrames();
    }
    void drag(Vec2 from, Vec2 to) {
        act({PointerDown, from});
        act({PointerMove, mix(from, to, 0.5f)});
        act({PointerMove, to});
        act({PointerUp, to});
    }
    /// Within one frame, as a finger does it.
    void tap(Vec2 point) {
        input().post({PointerDown, point});
        input().post({PointerUp, point});
        act({PointerLeave, point});
    }
    std::string hitAt(Vec2 point) {
        const Handle<Object> hit = input().hitTest(point);
        return hit ? hit->name : "";
    }
    DrawList drawn() {
        DrawList list;
        drawScene(list);
        return list;
    }
};

}  // namespace sb
