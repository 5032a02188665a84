/*
 * Plays a random melody by tinting keys in turn, then checks each key the player presses against
 * it. Opening the board and pressing a wrong key both end in beginAgain, which locks the keys,
 * draws a new answer and sets a timer for showAnswer; the end of that playback unlocks them. Two
 * fields link these steps: canClick makes click ignore presses, and count is the index in answer
 * of the key expected next.
 */
#include "core/time/timers.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A keyboard that plays six keys at random for the player to play back. A wrong key brings a new melody.
class g13_piano final : public baseGuizi {
public:
    static void describe(Schema<g13_piano>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("btns", &g13_piano::btns);
        schema.entries("btns", &g13_piano::btns, Count::exactly(keyCount));  // 12 white keys, then 8 black.
        schema.field("answer", &g13_piano::answer);
        schema.field("canClick", &g13_piano::canClick);
        schema.field("count", &g13_piano::count);
        schema.method("randomAnswer", &g13_piano::randomAnswer);
        schema.method("error", &g13_piano::error);
    }

private:
    static constexpr int keyCount = 20;
    static constexpr int whiteKeyCount = 12;
    static constexpr int melodyLength = 6;
    static constexpr float stepSeconds = 0.5f;

    void onStart() override { bindQuietly(btns, {this, &g13_piano::click}); }

    void onEnable() override {
        // What is left of a melody that was cut off would play over the new one.
        timerManager::cancelTimer(melodyTimer);
        melody.kill();
        for (const Object& key : btns) tween::color(*key.get<Graphic>(), Color::white, 0);
        beginAgain(stepSeconds);
    }

    // After a mistake the delay is 1.5 s, which is the 0.5 s of dimming and the 1 s of brightening
    // that error() runs, so the new melody starts on white keys.
    void beginAgain(float delay) {
        canClick = false;
        count = 0;
        randomAnswer();
        melodyTimer = timerManager::addTimer(delay, {this, &g13_piano::showAnswer});
    }

    void randomAnswer() {
        answer.resize(melodyLength);
        // The draws are independent, so a key can come up more than once in a melody.
        for (int& key : answer) key = dice().range(0, keyCount);
    }

    // Keys 0 to 11 turn grey, while 12 to 19 lose half their opacity. A tween to Color::white
    // undoes both.
    Tween dim(int key) {
        return key < whiteKeyCount ? tween::color(*btns[key], {0.5f, 0.5f, 0.5f, 1}, stepSeconds)
                                   : tween::fade(*btns[key], 0.5f, stepSeconds);
    }

    // One flash lasts 2 * 0.5 = 1 s, so a melody of six takes 6 s.
    void appendFlash(const Sequence& sequence, int key) {
        sequence.append(dim(key)).append(tween::color(*btns[key], Color::white, stepSeconds));
    }

    void showAnswer() {
        melody = tween::sequence(*this);
        for (const int key : answer) appendFlash(melody, key);
        melody.onComplete({this, [this] { canClick = true; }});
    }

    void click(int key) {
        if (!canClick) return;
        // After the sixth right key count stays at 6. This test then keeps answer[count] within
        // its range, and the one below keeps OtherCheck from running again; the keys still flash.
        if (count < melodyLength && key != answer[count]) {
            error();
            return beginAgain(1.5f);
        }
        appendFlash(tween::sequence(*this), key);
        if (count < melodyLength && ++count == melodyLength) OtherCheck();
    }

    void error() {
        canClick = false;
        for (int key = 0; key < keyCount; ++key) dim(key);
        const auto brighten = [this] {
            for (Object& key : btns) tween::color(key, Color::white, 1);
        };
        // Waits until the dimming has ended, so that two tweens do not drive one key's colour at
        // once.
        timerManager::addTimer(stepSeconds, {this, brighten});
    }

    List<Handle<Object>> btns;
    List<int> answer;
    bool canClick = false;
    int count = 0;  ///< How many keys have been played back.
    Sequence melody;
    int melodyTimer = 0;
};

}  // namespace

SB_COMPONENT(g13_piano);

}  // namespace sb
