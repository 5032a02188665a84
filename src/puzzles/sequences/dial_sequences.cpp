#include <cmath>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "puzzles/sequences/click_sequence.h"

namespace sb {
namespace {

constexpr float turnSeconds = 0.2f;
constexpr int stepsInATurn = 12;
constexpr float degreesInAStep = 30;

/// A dial turns to each digit that is pressed. Its progress outlasts closing the close-up.
class click_by_one_by_g1_czs final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by_g1_czs>& schema) {
        schema.child("item", &click_by_one_by_g1_czs::item);
        schema.child("reStart", &click_by_one_by_g1_czs::reStart);
        schema.method("ro", &click_by_one_by_g1_czs::ro);
        schema.method("restartClick", &click_by_one_by_g1_czs::restartClick);
    }

    void ro(int numb) { tween::rotate(item, static_cast<float>(45 - 45 * numb), seconds); }

    void restartClick() {
        init();
        tween::rotate(item, 0, seconds);
    }

private:
    static constexpr float seconds = 0.1f;

    void onEnable() override {}

    void onStart() override {
        click_by_one_by::onStart();
        NewEventInterface::AddOnEvent(reStart, {this, &click_by_one_by_g1_czs::restartClick});
    }

    void showPress(Object& button) override {
        if (const auto digit = parseInt(button.name)) ro(*digit);
    }

    Handle<Object> item;
    Handle<Object> reStart;
};

/// Three knobs that turn a step at each press, and spring back when the sequence starts over.
class click_by_one_by_r_g1 final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by_r_g1>& schema) {
        schema.child("btn/1", &click_by_one_by_r_g1::btn1);
        schema.child("btn/2", &click_by_one_by_r_g1::btn2);
        schema.child("btn/3", &click_by_one_by_r_g1::btn3);
        schema.child("rstartBtn", &click_by_one_by_r_g1::rstartBtn);
        schema.method("Click", &click_by_one_by_r_g1::Click);
    }

    void init() override {
        click_by_one_by::init();
        steps = {0, 0, 0};
        for (Object& knob : {btn1, btn2, btn3}) tween::rotate(knob, 0, turnSeconds);
    }

    /// The restart button.
    void Click() {
        audioManager::playButtonSound();
        init();
        nudge(rstartBtn, degreesInAStep, turnSeconds);
    }

private:
    void onStart() override {
        click_by_one_by::onStart();
        NewEventInterface::AddOnEvent(rstartBtn, {this, &click_by_one_by_r_g1::Click});
    }

    bool counts(const Object& button) const override { return isDigit(button.name); }

    void showPress(Object& button) override {
        const int knob = counts(button) ? toInt(button.name) - 1 : -1;
        if (!steps.hasIndex(knob)) return;
        steps[knob] = (steps[knob] + 1) % stepsInATurn;
        tween::rotate(button, static_cast<float>(steps[knob]) * degreesInAStep, turnSeconds);
    }

    Handle<Object> btn1, btn2, btn3;
    Handle<Object> rstartBtn;
    List<int> steps{0, 0, 0};
};

/// A dial that jumps a step anticlockwise for the button "1" and clockwise for any other.
class click_by_one_by_s11_9 final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by_s11_9>& schema) {
        schema.child("item", &click_by_one_by_s11_9::item);
    }

private:
    void showPress(Object& button) override {
        startR += button.name == "1" ? 1 : -1;
        item->angle = static_cast<float>(startR) * degreesInAStep;
        startR %= stepsInATurn;
    }

    Handle<Object> item;
    int startR = 0;
};

/// A pointer that the buttons "1" and "2" turn by quarters. After a wrong press the next whole sequence is
/// wasted, unless the reset button comes first.
class g6_click_by_one_by final : public click_by_one_by {
public:
    static void describe(Schema<g6_click_by_one_by>& schema) {
        schema.child("reData", &g6_click_by_one_by::reData);
        schema.child("show", &g6_click_by_one_by::show);
        schema.method("Click", &g6_click_by_one_by::Click);
        schema.method("changeRot", &g6_click_by_one_by::changeRot);
    }

    /// The reset button.
    void Click() {
        if (isOver) return;
        audioManager::playButtonSound();
        rot = 0;
        tween::rotate(show, rot, turnSeconds);
        isFalse = false;
        init();
    }

    void changeRot(int degrees) {
        rot += static_cast<float>(degrees);
        // Past a whole turn the pointer keeps its place; the tween takes the short way round to it.
        if (std::abs(rot) > 360) rot = std::fmod(rot, 360.0f);
    }

private:
    void onStart() override {
        click_by_one_by::onStart();
        NewEventInterface::AddOnEvent(reData, {this, &g6_click_by_one_by::Click});
    }

    void showPress(Object& button) override {
        if (button.name == "1") changeRot(-90);
        if (button.name == "2") changeRot(90);
        tween::rotate(show, rot, turnSeconds);
    }

    void onWrongPress() override { isFalse = true; }

    void onLastPress() override {
        if (GetCanOp() && !isFalse) finish();
        isFalse = false;
    }

    Handle<Object> reData;
    Handle<Object> show;
    bool isFalse = false;
    float rot = 0;
};

}  // namespace

SB_COMPONENT(click_by_one_by_g1_czs);
SB_COMPONENT(click_by_one_by_r_g1);
SB_COMPONENT(click_by_one_by_s11_9);
SB_COMPONENT(g6_click_by_one_by);

}  // namespace sb
