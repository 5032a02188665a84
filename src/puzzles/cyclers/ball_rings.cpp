#include <utility>

#include "engine/tween/tween.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Two rings of balls that "btn/1" and "btn/3" turn, and between which "btn/2" swaps a ball. Each ball is
/// named after its own place under "pos".
class g5_game_qiu final : public baseGuizi {
public:
    static void describe(Schema<g5_game_qiu>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("zuoTrRoot", &g5_game_qiu::zuoTrRoot);
        schema.entries("zuoTrRoot", &g5_game_qiu::zuoTrRoot, Count::atLeast(4));
        schema.field("youTrRoot", &g5_game_qiu::youTrRoot);
        schema.entries("youTrRoot", &g5_game_qiu::youTrRoot, Count::atLeast(1));
        schema.child("pos", &g5_game_qiu::posRoot);
        schema.child("btn/1", &g5_game_qiu::btn1);
        schema.child("btn/2", &g5_game_qiu::btn2);
        schema.child("btn/3", &g5_game_qiu::btn3);
        schema.method("init", &g5_game_qiu::init);
    }

private:
    using Ring = List<Handle<Object>>;

    void onStart() override { bindQuietly({btn1, btn2, btn3}, {this, &g5_game_qiu::Click}); }
    void onEnable() override { init(); }

    void init() { slideAll(0); }

    void forEachBall(const std::function<void(Object& ball, const std::string& place)>& visit) const {
        for (int i = 0; i < zuoTrRoot.size(); ++i) visit(zuoTrRoot[i], std::to_string(i + 1));
        for (int i = 0; i < youTrRoot.size(); ++i) visit(youTrRoot[i], std::to_string(i + 7));
    }

    /// Without the world's space, which a close-up at scale 0 does not have.
    Affine toPuzzle(const Object& inside) const {
        return inside == object() ? Affine{} : toPuzzle(inside.parent()) * inside.toParent();
    }

    void slideAll(float seconds) {
        forEachBall([&](Object& ball, const std::string& place) {
            const Affine toBall = toPuzzle(ball.parent()).inverse().value_or(Affine{});
            tween::move(ball, toBall(toPuzzle(posRoot->find(place)).origin), seconds);
        });
    }

    void Click(int button) {
        if (isOver) return;
        if (button == 1) {
            std::swap(zuoTrRoot[3], youTrRoot[0]);
        } else {
            Ring& ring = button == 0 ? zuoTrRoot : youTrRoot;
            ring.push_back(ring.front());
            ring.removeAt(0);
        }
        slideAll(0.2f);

        bool solved = true;
        forEachBall([&](const Object& ball, const std::string& place) { solved &= ball.name == place; });
        if (!solved || !GetCanOp()) return;
        onOpen();
        isOver = true;
    }

    Ring zuoTrRoot;  ///< The left ring, from place 1 on.
    Ring youTrRoot;  ///< The right ring, from place 7 on.
    Handle<Object> posRoot, btn1, btn2, btn3;
    bool isOver = false;
};

}  // namespace

SB_COMPONENT(g5_game_qiu);

}  // namespace sb
