#include <algorithm>
#include <utility>

#include "core/game/collaborators.h"
#include "core/time/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/tips/tip_table.h"

namespace sb {

/// A bubble that wraps itself around a tip's words, and fades together with them.
class Bubble : public Component {
public:
    static void describe(Schema<Bubble>& schema) {
        schema.child("info", &Bubble::talkImage);
        schema.child("info/Text", &Bubble::talkText);
    }

protected:
    void write(int id) {
        talkID = id;
        talkText->text = GameTIshi::getInfo(id);
        const float width = std::min(talkText->preferredWidth(), talkText->object().size.x);
        talkImage->object().size = Vec2{width, talkText->preferredHeight()} + margins;
    }

    Tween fade(float alpha, float seconds) {
        tween::fade(*talkText, alpha, seconds);
        return tween::fade(*talkImage, alpha, seconds);
    }

    int talkID = 0;

private:
    static constexpr Vec2 margins{64, 32};

    Handle<Image> talkImage;
    Handle<Text> talkText;
};
SB_COMPONENT_BASE(Bubble);

/// A tip that stays for two seconds from the bubble's first request.
class showTipPanel final : public Bubble, public TipBubble {
public:
    static inline Handle<showTipPanel> instance;

    void showTalk(int id) override {
        if (id == talkID) return;
        write(id);
        fade(1, 0.5f);
        timerManager::addTimer(2, {this, &showTipPanel::over});
    }

private:
    void onCreate() override {
        if (!instance) instance = this;
    }

    void over() { fade(0, 0.5f).onComplete({&object(), &Object::destroy}); }
};
SB_COMPONENT(showTipPanel);

/// A tip that stays for a given time, and calls back when it ends or is replaced.
class showTipPanel_new final : public Bubble, public TimedTipBubble {
public:
    static inline Handle<showTipPanel_new> instance;

    void showTalk(int id, float seconds, Callback<> ended) override {
        if (id == talkID) return;
        timerManager::cancelTimer(std::exchange(timeID, 0));
        fadingOut.kill();
        std::exchange(callB, {})();

        callB = std::move(ended);
        write(id);
        fade(1, 0);
        timeID = timerManager::addTimer(seconds, {this, &showTipPanel_new::over});
    }

private:
    void onCreate() override {
        if (!instance) instance = this;
    }

    void over() { fadingOut = fade(0, 1).onComplete({this, &showTipPanel_new::vanish}); }

    void vanish() {
        // At once, so that a tip which the callback asks for gets a new bubble.
        object().destroyNow();
        callB();
    }

    Callback<> callB;
    int timeID = 0;
    Tween fadingOut;
};
SB_COMPONENT(showTipPanel_new);

}  // namespace sb
