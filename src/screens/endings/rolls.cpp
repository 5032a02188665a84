/*
 * Moves the texts of the endings up the screen in two ways. `showOverText1` and `showAD` hand
 * their content to a `TextRoll` and then call its `followPointer` from `onFrame`, so the roll has
 * to be started before there is anything to follow. `showOverText` and `showOverText2` start one
 * tween and keep no handle to it. Of the four, `showOverText2` is the one that reports its end,
 * through `onOpen`.
 */
#include "screens/endings/rolls.h"

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "core/sound/audio_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"

namespace sb {

SB_COMPONENT(showOverText1);

void showOverText1::describe(Schema<showOverText1>& schema) {
    schema.field("passBtn", &showOverText1::passBtn);
    schema.field("content", &showOverText1::content);
    schema.field("text", &showOverText1::text);
    schema.field("height", &showOverText1::height);
    schema.field("speed", &showOverText1::speed);
    schema.method("showOverText", &showOverText1::showOverText);
}

// Nothing rolls until this is called by its schema name with the id of the text. The game is
// marked as passed at once, before the player has read or tapped anything.
void showOverText1::showOverText(int id) {
    GameManager::SetIsPassOver();
    NewEventInterface::AddOnEvent(passBtn, {this, [] { GameManager::goHome("office"); }});
    // The height handed over is the field plus 300, so the default of 435 gives 735. The result is
    // needed for placing the button below.
    const float textHeight = roll.startText(content, *text, id, height + 300, speed);
    // The button's place depends on the length of the text: a text height of 2000 puts it at
    // -2500, so a longer text pushes it further down.
    passBtn->position.y = -500 - textHeight;
    passBtn->show();
}

/// A long roll with two buttons, of which the player may choose one for its achievement. It never completes.
class showAD final : public baseGuizi {
public:
    static void describe(Schema<showAD>& schema) {
        schema.field("content", &showAD::content);
        schema.field("speed", &showAD::speed);
        schema.field("zhichiBtn", &showAD::zhichiBtn);
        schema.field("guanwanBtn", &showAD::guanwanBtn);
        schema.field("zhichi_string", &showAD::zhichi_string);
        schema.field("guanwanBtn_string", &showAD::guanwanBtn_string);
        // The handler belongs to `GameManager`. It is listed here so that scene data can reach it
        // through this component.
        schema.method("regestKey", &GameManager::regestKey);
    }

private:
    static constexpr float height = 4531.1f;

    void onStart() override {
        roll.start(content, height, speed);
        NewEventInterface::AddOnEvent(zhichiBtn, {this, [this] { choose(zhichi_string); }});
        NewEventInterface::AddOnEvent(guanwanBtn, {this, [this] { choose(guanwanBtn_string); }});
        const std::string earned = prefs().getString("CJManagerText");
        // One of the two achievements in the saved list is enough to hide both buttons, so a
        // choice made on an earlier visit still counts.
        if (commaList::has(earned, zhichi_string) || commaList::has(earned, guanwanBtn_string)) hideButtons();
    }

    void onFrame() override { roll.followPointer(); }

    // Both buttons go after either choice, which keeps the player from taking the second
    // achievement as well.
    void choose(const std::string& achievement) {
        audioManager::playButtonSound();
        GameManager::showCJ(achievement);
        hideButtons();
    }

    void hideButtons() {
        zhichiBtn->hide();
        guanwanBtn->hide();
    }

    Handle<Object> content;
    float speed = 20;
    Handle<Object> zhichiBtn;
    Handle<Object> guanwanBtn;
    std::string zhichi_string;
    std::string guanwanBtn_string;
    TextRoll roll;
};
SB_COMPONENT(showAD);

/// Rolls the credits, slowing to a stop.
class showOverText final : public Component {
public:
    static void describe(Schema<showOverText>& schema) { schema.field("text", &showOverText::text); }

private:
    // The target height and the duration are fixed here, so a change in the length of the credits
    // means changing them by hand. No callback is attached to the end.
    void onStart() override { tween::moveY(text, 5774, 160); }

    Handle<Object> text;
};
SB_COMPONENT(showOverText);

/// Moves a text to a height, and completes when it is there.
class showOverText2 final : public baseGuizi {
public:
    static void describe(Schema<showOverText2>& schema) {
        schema.field("text", &showOverText2::text);
        schema.field("posy", &showOverText2::posy);
        schema.field("time", &showOverText2::time);
    }

private:
    // `onOpen` hangs on the end of the tween and is not called here, so whatever waits for this
    // step waits for the whole move.
    void onStart() override { tween::moveY(text, posy, time).onComplete({this, &showOverText2::onOpen}); }

    Handle<Object> text;
    float posy = 0;
    float time = 0;
};
SB_COMPONENT(showOverText2);

}  // namespace sb
