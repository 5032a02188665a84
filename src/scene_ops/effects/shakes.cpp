// Steps that shake a view or an object.

#include <cmath>
#include <numbers>

#include "engine/tween/tween.h"
#include "engine/ui/modifiers.h"
#include "scene_ops/navigation/view_step.h"

namespace sb {
namespace {

/// Leans a subtree out of the screen's plane, which foreshortens it. The object's own scale is left to
/// whatever else is moving it.
class Tilt final : public Modifier {
public:
    Vec2 degrees;  ///< About the x axis and about the y axis.

    void apply(Surroundings& surroundings) const override {
        surroundings.place = surroundings.place *
                             Affine::of({}, 0, {rotated({1, 0}, degrees.y).x, rotated({1, 0}, degrees.x).x});
    }
};

/// Gives an operation the means to shake something.
template <class Base>
class Shaking : public Base {
protected:
    template <class T>
    static void describeShake(Schema<T>& schema) {
        schema.field("time", &Shaking::time);
        schema.field("pos", &Shaking::pos);
        schema.field("rot", &Shaking::rot);
    }

    /// Gives the rocking, which ends together with the jolting.
    Tween shake(Object& target) const {
        constexpr float swingsPerSecond = 10;
        tween::shakePosition(target, pos, time);
        Tilt& tilt = target.getOrAdd<Tilt>();
        const auto rock = [&tilt, strength = rot, swings = time * swingsPerSecond](float done) {
            tilt.degrees = strength * ((1 - done) * std::sin(done * swings * std::numbers::pi_v<float>));
        };
        return tween::value(tilt, 0, 1, time, rock).ease(Ease::Linear);
    }

private:
    float time = 0;
    Vec2 pos;  ///< How far it jolts.
    Vec2 rot;  ///< How far it rocks, as a `Tilt`.
};

/// Shakes a view. It never completes.
class doudongScene final : public Shaking<ViewStep> {
public:
    static void describe(Schema<doudongScene>& schema) { describeShake(schema); }

private:
    void onStart() override {
        if (view()) shake(view());
    }
};

/// Shakes an object, and completes when it is still.
class doudongOBJ final : public Shaking<baseGuizi> {
public:
    static void describe(Schema<doudongOBJ>& schema) {
        describeShake(schema);
        schema.field("go", &doudongOBJ::go);
    }

private:
    void onStart() override { shake(go).onEnd({this, &doudongOBJ::onOpen}); }

    Handle<Object> go;
};

}  // namespace

SB_COMPONENT(Tilt);
SB_COMPONENT(doudongScene);
SB_COMPONENT(doudongOBJ);

}  // namespace sb
