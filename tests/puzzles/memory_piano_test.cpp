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
            g13_piano: {btns: keys/*, OverChangeHelpPage: 1}
            children:
              - name: keys
                at: [-475, 0]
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
    /// Watches the tune to its end, a key at a time, and gives it by the keys' numbers from 1.
    std::vector<int> listen() {
        std::vector<int> tune;
        int down = 0;
        for (int step = 0; step < 200 && tune.size() < 6; ++step) {
            wait(0.05);
            const std::vector<int> keys = lowered();
            const int now = keys.empty() ? 0 : keys.front();
            if (now != 0 && now != down) tune.push_back(now);
            down = now;
        }
        wait(1.0);  // The last key comes up again.
        return tune;
    }
    void play(const std::vector<int>& tune) {
        for (const int key : tune) tap(fmt::format("keys/{}", key));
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

TEST_F(MemoryPiano, TheTuneWatchedAndPlayedBackSolvesIt) {
    const std::vector<int> tune = listen();
    ASSERT_EQ(tune.size(), 6u);
    play(tune);
    EXPECT_TRUE(pageDone(1));
}

}  // namespace
}  // namespace sb
