/*
 * Gathers the names of the slots that take coins and completes once they contain the answer as an
 * unbroken run. A press on a slot only moves the highlight; the put button then drops a coin into
 * the highlighted slot. That slot's name joins the record when the coin's one-second fade ends,
 * and the record is tested straight after.
 */
#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A machine that wants coins in its slots in a certain order, whatever went in before.
class g8_toubiji final : public baseGuizi {
public:
    static void describe(Schema<g8_toubiji>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &g8_toubiji::btns);
        schema.field("shows", &g8_toubiji::shows);
        schema.field("coin", &g8_toubiji::coin);
        schema.field("putBtn", &g8_toubiji::putBtn);
        schema.field("answer", &g8_toubiji::answer);
        schema.method("check", &g8_toubiji::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(putBtn && !answer.empty(), "it needs putBtn and answer");
        report.require(shows.size() == btns.size() && coin.size() == btns.size(),
                       "shows and coin need an entry for each of btns");
    }

private:
    void onStart() override {
        bindQuietly(btns, {this, &g8_toubiji::click});
        NewEventInterface::AddOnEvent(putBtn, {this, &g8_toubiji::putClick});
    }

    void click(int slot) {
        if (shows[slot]->active()) return;
        audioManager::playButtonSound();
        showOnly(shows, slot);
    }

    // With no slot highlighted the loop runs out and the press does nothing.
    void putClick() {
        for (int slot = 0; slot < shows.size(); ++slot) {
            if (shows[slot]->active()) return insert(slot);
        }
    }

    void insert(int slot) {
        audioManager::playButtonSound();
        Object& glow = coin[slot]->child(0);
        coin[slot]->show();
        tween::sequence(glow).append(tween::fade(glow, 1, 0.5f)).append(tween::fade(glow, 0, 0.5f));
        // This fade lasts as long as the glow's two halves of 0.5 s together. The slot is
        // captured, so a new choice made meanwhile does not change which name is recorded.
        tween::fade(coin[slot], 0, 1).onComplete({this, [this, slot] { swallow(slot); }});
    }

    // The fades leave coin and glow at alpha 0, so both get their opaque white back here, ready
    // for the next coin in this slot.
    void swallow(int slot) {
        coin[slot]->get<Graphic>()->color = Color::white;
        coin[slot]->child(0).get<Graphic>()->color = Color::white;
        coin[slot]->hide();
        value += shows[slot]->name;
        compare();
    }

    // With the answer 213, the entries 1, 2, 1, 3 match, since 1213 contains it. A match that
    // GetCanOp refuses is thrown away, and the whole order must be entered again.
    void compare() {
        if (!contains(value, answer)) return;
        if (GetCanOp()) return OtherCheck();
        value.clear();
    }

    List<Handle<Object>> btns;
    List<Handle<Object>> shows;  ///< The highlights, whose names are those of the slots.
    List<Handle<Object>> coin;   ///< Each with a glow as its first child.
    Handle<Object> putBtn;
    std::string answer;
    std::string value;
};

}  // namespace

SB_COMPONENT(g8_toubiji);

}  // namespace sb
