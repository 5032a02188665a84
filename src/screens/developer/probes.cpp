// Aids for looking at the engine at work. No player's scene holds them.

#include "core/time/timers.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"

namespace sb {

/// Shows the frame rate in the top left corner, over everything.
class FPSShow final : public Component {
public:
    static void describe(Schema<FPSShow>& schema) {
        schema.field("UpdateInterval", &FPSShow::UpdateInterval);
    }

private:
    void onStart() override {
        Object& corner = object().addChild("fps");
        corner.size = {200, 200};
        corner.pivot = {0, 1};
        corner.setWorldPosition({-canvasSize.x / 2, canvasSize.y / 2});
        corner.add<Layer>().order = 1000;
        label = corner.add<Text>();
        label->align = Align::TopLeft;
    }

    void onFrame() override {
        ++_frames;
        if (const double now = gameClock().realTime(); now > _lastInterval + UpdateInterval) {
            _fps = _frames / (now - _lastInterval);
            _frames = 0;
            _lastInterval = now;
        }
        label->text = fmt::format("FPS:{:.2f}", _fps);
    }

    float UpdateInterval = 0.5f;
    double _lastInterval = 0;
    int _frames = 0;
    double _fps = 0;
    Handle<Text> label;
};
SB_COMPONENT(FPSShow);

/// Lines up ten copies of "pfb" under "pos", then gathers them at the centre of the screen.
class test final : public Component {
public:
    static void describe(Schema<test>& schema) {
        schema.child("pos", &test::startPos);
        schema.child("pfb", &test::pfb);
        schema.method("show", &test::show);
    }

private:
    void onStart() override { show(); }

    void show() {
        for (int i = 0; i < 10; ++i) {
            Object& copy = pfb->copyTo(startPos);
            copy.position = {pfb->size.x * i, 0};
            copy.show();
            timerManager::addTimer(0.5f, {&copy, [&copy] { tween::moveWorld(copy, {}, 1); }});
        }
    }

    Handle<Object> startPos;
    Handle<Object> pfb;
};
SB_COMPONENT(test);

}  // namespace sb
