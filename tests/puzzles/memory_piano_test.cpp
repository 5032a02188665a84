#include "engine/ui/graphic.h"
#include "support/game_test.h"

namespace sb {
namespace {

class MemoryPiano : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        openCloseUp(R"(
          - name: piano
            g13_piano: {btns: keys/*}
            children:
              - name: keys
                children: [{name: $i, repeat: {count: 20, step: [50, 0]}, size: 40, Hotspot: {}, color: '#ffffff'}]
        )");
    }
    /// The keys that stand lowered, by their number from 1.
    std::vector<int> lowered() {
        std::vector<int> keys;
        for (int key = 1; key <= 20; ++key) {
            const Color color = shown(fmt::format("keys/{}", key)).get<Graphic>()->color;
            if (color.r < 0.9f || color.a < 0.9f) keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(MemoryPiano, PlaysItsTuneOneKeyAtATime) {
    int heard = 0;
    for (int step = 0; step < 24; ++step) {
        wait(0.25);
        const std::vector<int> keys = lowered();
        EXPECT_LE(keys.size(), 1u) << "at step " << step;
        heard += !keys.empty();
    }
    // Six notes, each down for about half a second.
    EXPECT_GE(heard, 6);
    EXPECT_TRUE(lowered().empty());
}

}  // namespace
}  // namespace sb
