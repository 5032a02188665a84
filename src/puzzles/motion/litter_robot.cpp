#include "core/events/click_binding.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"

namespace sb {
namespace {

Tween popBubble(Object& bubble, float hold, float closing) {
    return tween::sequence(bubble)
        .append(tween::scale(bubble, 1, 0.3f))
        .interval(hold)
        .append(tween::scale(bubble, 0, closing))
        .onComplete({&bubble, &Object::hide});
}

}  // namespace

/// A toy robot that walks to the litter that a tap drops, and eats it.
class RobotGame final : public Component {
public:
    static void describe(Schema<RobotGame>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("robot1", &RobotGame::robot1);
        schema.childCountOf("robot1", &RobotGame::robot1, Count::atLeast(poseCount + 1));  // And a bubble.
        schema.field("robot2", &RobotGame::robot2);
        schema.childCountOf("robot2", &RobotGame::robot2, Count::atLeast(poseCount));
        schema.field("laji", &RobotGame::laji);
        schema.field("ljs", &RobotGame::ljs);
        schema.field("speed", &RobotGame::speed);
        schema.method("LajiCreatClick", &RobotGame::LajiCreatClick);
        schema.method("RBTOn", &RobotGame::RBTOn);
        schema.method("BQS", &RobotGame::BQS);
        schema.method("BQZero", &RobotGame::BQZero);
        schema.method("LJHide", &RobotGame::LJHide);
    }

    void check(ContentReport& report) const override {
        report.require(robot1 && robot2, "it needs robot1 and robot2");
        report.require(laji && speed > 0, "it needs laji, and a speed above 0");
    }

    void LajiCreatClick() {
        if (nowlaji || bubble().active()) return;
        nowlaji = laji;
        laji->setWorldPosition(input().pointerPosition());
        laji->show();
        callLater("RBTOn", 0.3f);

        const Vec2 way = laji->worldPosition() - robot1->worldPosition();
        if (way.x == 0 || way.y == 0) return;
        robot1->scale = robot2->scale = {way.x < 0 ? -1.0f : 1.0f, 1};
        if (way.y > 0) callLater("BQS", 0.2f);
    }

    void BQS() { strike(LookingUp); }
    void BQZero() { strike(Standing); }

    void RBTOn() {
        const float way = distance(robot1->worldPosition(), laji->worldPosition()) / canvasUnitsPerWorldUnit;
        tween::move(robot1, laji->position, way / speed).onComplete({this, &RobotGame::LJHide});
    }

    void LJHide() {
        strike(Eating);
        callLater("BQZero", 0.8f);
        laji->hide();
        nowlaji = {};
        bubble().show();
        popBubble(bubble(), 0.5f, 0.2f);
    }

private:
    /// The children of each view.
    enum Pose { Standing, Eating, LookingUp, poseCount };

    Object& bubble() const { return robot1->child(poseCount); }

    void strike(Pose pose) {
        for (const Object& view : {robot1, robot2}) {
            for (int i = 0; i < poseCount; ++i) view.child(i).setActive(i == pose);
        }
    }

    Handle<Object> robot1;
    Handle<Object> robot2;  ///< A second view, which turns and poses but stays where it is.
    Handle<Object> laji;    ///< The litter.
    Handle<Object> ljs;     ///< Has no effect.
    Handle<Object> nowlaji;
    float speed = 0.1f;  ///< In world units a second.
};

/// A speech bubble that pops open and shut whenever it is shown.
class RobotBubble final : public Component {
    void onEnable() override {
        pop.kill();
        pop = popBubble(object(), 0.6f, 0.1f);
    }

    Tween pop;
};

/// Shows a robot's bubble, its first child, when the robot is tapped.
class RotbotClick final : public Component {
public:
    static void describe(Schema<RotbotClick>& schema) { schema.method("Click", &RotbotClick::Click); }

    void Click(Object& tapped) {
        if (tapped == object()) object().child(0).show();
    }

private:
    void onStart() override { NewEventInterface::AddOnEvent(object(), {this, &RotbotClick::Click}); }
};

SB_COMPONENT(RobotGame);
SB_COMPONENT(RobotBubble);
SB_COMPONENT(RotbotClick);

}  // namespace sb
