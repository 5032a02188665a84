// Pictures that fade in or out.

#include "core/time/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/sprite_renderer.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Fades its first child to each of some alphas in turn, two seconds for each, and is then gone.
class Curtain : public Component {
    virtual List<float> alphas() const = 0;

    void onStart() override {
        const Sequence fades = tween::sequence(*this);
        for (const float alpha : alphas()) fades.append(tween::fade(object().child(0), alpha, 2));
        fades.onComplete({&object(), &Object::destroy});
    }
};

class heiping final : public Curtain {
    List<float> alphas() const override { return {1}; }
};

class lingping final : public Curtain {
    List<float> alphas() const override { return {0}; }
};

class deadheiping final : public Curtain {
    List<float> alphas() const override { return {1, 0}; }
};

/// Shows its own picture for two seconds, and is then gone.
class heitolight final : public Component {
    void onStart() override {
        tween::fade(object(), 1, 0.3f);
        timerManager::addTimer(2, {this, &heitolight::fadeAway});
    }
    void fadeAway() { tween::fade(object(), 0, 0.3f).onComplete({&object(), &Object::destroy}); }
};

/// Brings a group in after a moment.
class JianXianShow final : public Component {
public:
    static void describe(Schema<JianXianShow>& schema) {
        schema.field("go", &JianXianShow::go);
        schema.method("Go", &JianXianShow::Go);
    }

private:
    void onStart() override { callLater("Go", 0.2f); }
    void Go() {
        go->object().show();
        tween::fade(*go, 1, 0.2f);
    }

    Handle<Group> go;
};

/// Fades a picture, a sprite or both, and completes at the end of each fade.
class colorChange final : public baseGuizi {
public:
    static void describe(Schema<colorChange>& schema) {
        schema.field("changeImage", &colorChange::changeImage);
        schema.field("spr", &colorChange::spr);
        schema.field("time", &colorChange::time);
        schema.field("startValue", &colorChange::startValue);
        schema.field("EndValue", &colorChange::EndValue);
    }

private:
    void onEnable() override {
        if (changeImage) fade(*changeImage);
        if (spr) fade(*spr);
    }

    void fade(Graphic& graphic) {
        graphic.object().show();
        graphic.color.a = startValue;
        tween::fade(graphic, EndValue, time).onEnd({this, &colorChange::onOpen});
    }

    Handle<Image> changeImage;
    Handle<SpriteRenderer> spr;
    float time = 0;
    float startValue = 0;
    float EndValue = 0;
};

}  // namespace

SB_COMPONENT(heiping);
SB_COMPONENT(lingping);
SB_COMPONENT(deadheiping);
SB_COMPONENT(heitolight);
SB_COMPONENT(JianXianShow);
SB_COMPONENT(colorChange);

}  // namespace sb
