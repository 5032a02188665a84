/*
 * Runs a three-state machine, one step a frame. Resting ends in a walk or a sweep, a walk ends in
 * a rest near the waypoint, and a sweep ends by setting off for the waypoint that was next before
 * it. The queue of waypoints is filled on start and then only rotated, so its front is the current
 * target throughout. StartMove and StartClean can also be called from the scene, but need onStart
 * to have run, since they use what it looks up.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"

namespace sb {
namespace {

float chance() {
    return dice().between(0, 1);
}

}  // namespace

/// A toy robot that makes the round of its waypoints, and now and then sweeps the floor to and fro.
///
/// Its children are a heart, its shadow and its face. Its parent's first child holds the waypoints, and the
/// third is shown while it sweeps.
class RobotController final : public Component {
public:
    // StartIdel only changes the looks; the state is set by whoever calls it.
    static void describe(Schema<RobotController>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("MovementSpeed", &RobotController::MovementSpeed);
        schema.field("CleanMovementSpeed", &RobotController::CleanMovementSpeed);
        schema.field("MaxIdelTime", &RobotController::MaxIdelTime);
        schema.field("UpFaceSprite", &RobotController::UpFaceSprite);
        schema.field("UpShadowSprite", &RobotController::UpShadowSprite);
        schema.field("DownFaceSprite", &RobotController::DownFaceSprite);
        schema.field("DownShadowSprite", &RobotController::DownShadowSprite);
        schema.field("HappyFaceSprite", &RobotController::HappyFaceSprite);
        schema.field("HappyShadowSprite", &RobotController::HappyShadowSprite);
        schema.method("StartIdel", &RobotController::StartIdel);
        schema.method("StartMove", &RobotController::StartMove);
        schema.method("StartClean", &RobotController::StartClean);
        schema.childCount("", Count::atLeast(3));  // A heart, a shadow and a face.
    }

    void check(ContentReport& report) const override {
        const Handle<Object> floor = object().parent();
        report.require(floor && floor->childCount() >= 3 && floor->child(0).childCount() > 0,
                       "its parent needs waypoints as the first child and the cleaning effect as the third");
    }

    void StartIdel() { wear(DownFaceSprite, DownShadowSprite); }

    // Heads for the front of the queue from wherever the robot stands, so it also serves to break
    // off a sweep. The happy face is drawn one time in five.
    void StartMove() {
        slideShow->hide();
        Turning(posQueue.front(), chance() < 0.2f);
        setOff();
    }

    // A call during a sweep is ignored, as it would otherwise draw a new stretch from the middle
    // of the old one.
    void StartClean() {
        if (currentState == State::Clean) return;
        slideShow->show();
        sweepsLeft = 2 + dice().range(0, 2);
        pauseLeft = chance() + 0.2f;
        // A stretch is 30 to 100 units long and level, so only x matters while sweeping.
        const float reach = 30 + 70 * chance();
        sweepFrom = object().position;
        sweepTo = sweepFrom + Vec2{chance() < 0.5f ? -reach : reach, 0};
        Turning(sweepTo, true);
        currentState = State::Clean;
    }

private:
    enum class State { Idel, Move, Clean };

    void onStart() override {
        const Object& floor = object().parent();
        for (const Object& waypoint : floor.child(0).children()) posQueue.push_back(waypoint.position);
        slideShow = floor.child(2);
        slideShow->hide();
        object().position = posQueue.front();
        // The robot already stands on the first waypoint, so that one goes to the back: A, B, C
        // becomes B, C, A, and the first walk is to B.
        passWaypoint();
        setOff();
        object().child(0).hide();
    }

    void onFrame() override {
        const float elapsed = gameClock().frameTime();
        // Copied before the robot's own step, so the effect trails it by one frame.
        slideShow->position = object().position;
        switch (currentState) {
            case State::Idel: return rest(elapsed);
            case State::Move: return approach(elapsed);
            case State::Clean: return Cleaning(elapsed);
        }
    }

    void rest(float elapsed) {
        idelTime += elapsed;
        if (idelTime <= MaxIdelTime) return;
        idelTime = 0;
        // Six times in ten it walks on, otherwise it sweeps.
        chance() < 0.6f ? StartMove() : StartClean();
    }

    void approach(float elapsed) {
        Vec2& position = object().position;
        // Covers a share of what is left, so the walk slows down as it nears: at a speed of 0.5
        // and a frame of 0.02 s, 400 units shrink by 4. The cap of 1 keeps a long frame from
        // overshooting.
        position = mix(position, posQueue.front(), std::min(MovementSpeed * elapsed, 1.0f));
        if (distance(position, posQueue.front()) >= stopDistance) return;
        // Rotated on arrival, so that the next StartMove, even after a sweep, finds the following
        // waypoint in front.
        passWaypoint();
        StartIdel();
        currentState = State::Idel;
    }

    // One stretch has three phases: strides towards sweepTo, a frame that lands on it, and a
    // pause. After the pause the ends are swapped for the way back.
    void Cleaning(float elapsed) {
        Vec2& position = object().position;
        const float remaining = sweepTo.x - position.x;
        const float stride = CleanMovementSpeed * elapsed;
        if (std::abs(remaining) > stride) {
            position.x += std::copysign(stride, remaining);
        } else if (remaining != 0) {
            // Landing on the exact value makes the remainder precisely zero in the next frame,
            // which is what starts the pause.
            position = sweepTo;
            StartIdel();
        } else if ((pauseLeft -= elapsed) < 0) {
            pauseLeft = chance() + 0.2f;
            std::swap(sweepFrom, sweepTo);
            Turning(sweepTo, true);
            // Counts stretches, not round trips: with 2 the robot goes out and back, with 3 it
            // stops at the far end. StartMove then turns it anew, overriding the turn just made.
            if (--sweepsLeft == 0) StartMove();
        }
    }

    // A target more than 100 units higher shows the upward look, whatever isHappy says. From y 0,
    // a target at 150 does so and one at 80 does not.
    void Turning(Vec2 target, bool isHappy) {
        const Vec2 here = object().position;
        object().scale = {here.x > target.x ? -1.0f : 1.0f, 1};
        if (here.y < target.y - 100) return wear(UpFaceSprite, UpShadowSprite);
        isHappy ? wear(HappyFaceSprite, HappyShadowSprite) : wear(DownFaceSprite, DownShadowSprite);
    }

    void setOff() {
        // Since the eased steps keep shrinking, a walk ends at this distance, drawn anew each time
        // and at least 30, rather than on the waypoint itself.
        stopDistance = static_cast<float>(30 + dice().range(0, 200));
        currentState = State::Move;
    }

    // Needs a waypoint in the queue. With a single one the order stays as it is.
    void passWaypoint() { std::rotate(posQueue.begin(), posQueue.begin() + 1, posQueue.end()); }

    void wear(const SpriteRef& face, const SpriteRef& shadow) {
        object().child(1).get<Image>()->sprite = shadow;
        object().child(2).get<Image>()->sprite = face;
    }

    float MovementSpeed = 0;       ///< The part of the remaining way that it covers in a second.
    float CleanMovementSpeed = 0;  ///< In canvas units a second.
    float MaxIdelTime = 0;
    SpriteRef UpFaceSprite, UpShadowSprite;
    SpriteRef DownFaceSprite, DownShadowSprite;
    SpriteRef HappyFaceSprite, HappyShadowSprite;

    Handle<Object> slideShow;
    List<Vec2> posQueue;  ///< The next waypoint first.
    State currentState = State::Idel;
    float stopDistance = 0;
    float idelTime = 0;
    Vec2 sweepFrom, sweepTo;
    int sweepsLeft = 0;
    float pauseLeft = 0;
};

SB_COMPONENT(RobotController);

}  // namespace sb
