/*
 * Three number locks that test the entry after each input and complete on an exact match, provided
 * GetCanOp agrees. The first sends one dial's position to a chosen slot, the second turns one
 * wheel per press, and the third collects a string of keys. The first two keep their digits by
 * position, in a list that onStart sizes from the answer, so onStart has to run before a press is
 * handled. The keypad keeps its keys in the order they were pressed.
 */
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "puzzles/buttons.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

int digitAfter(int digit) {
    return digit == 9 ? 0 : digit + 1;
}

/// A safe with one dial, which writes its position into whichever slot is chosen.
class g4_s1_8_baoxianxiang final : public baseGuizi {
public:
    static void describe(Schema<g4_s1_8_baoxianxiang>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &g4_s1_8_baoxianxiang::btns);
        schema.field("seles", &g4_s1_8_baoxianxiang::seles);
        schema.field("texts", &g4_s1_8_baoxianxiang::texts);
        schema.field("anss", &g4_s1_8_baoxianxiang::anss);
        schema.field("item", &g4_s1_8_baoxianxiang::item);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(static_cast<bool>(item), "the dial, item, is missing");
        report.require(
            seles.size() == btns.size() && texts.size() == btns.size() && anss.size() == btns.size(),
            "seles, texts and anss need an entry for each of btns");
    }

private:
    void onStart() override {
        // A slot counts as 0 until the dial writes to it.
        cur_values.assign(anss.size(), 0);
        bindButtons(btns, {this, &g4_s1_8_baoxianxiang::click});
        bindButtons({item}, {this, &g4_s1_8_baoxianxiang::ChangeValue});
    }

    // Choosing a slot writes nothing, and the dial keeps its position: if it stands at 3, the next
    // turn puts 4 into the new slot.
    void click(int slot) {
        cur_sele = slot;
        showOnly(seles, slot);
    }

    void ChangeValue() {
        cur_value = digitAfter(cur_value);
        // Ten positions share the full circle at 36 degrees each, so position 3 stands at -108.
        tween::rotate(item, -36 * static_cast<float>(cur_value), 0.2f);
        // Until a slot is chosen cur_sele is -1, and the dial turns without writing anywhere.
        if (cur_sele >= 0) {
            texts[cur_sele]->text = std::to_string(cur_value);
            cur_values[cur_sele] = cur_value;
        }
        if (cur_values == anss && GetCanOp()) onOpen();
    }

    List<Handle<Object>> btns;
    List<Handle<Object>> seles;  ///< The slots' highlights.
    List<Handle<Text>> texts;
    List<int> anss;
    Handle<Object> item;  ///< The dial.
    List<int> cur_values;
    int cur_sele = -1;
    int cur_value = 0;
};

/// Digit wheels, named "1", "2" and so on, that flash a marker as they turn.
class g5_chuGuiPassword final : public baseGuizi {
public:
    static void describe(Schema<g5_chuGuiPassword>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &g5_chuGuiPassword::btns);
        schema.field("shows", &g5_chuGuiPassword::shows);
        schema.field("answer", &g5_chuGuiPassword::answer);
        schema.method("check", &g5_chuGuiPassword::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Object& wheel : btns) {
            // A name that is no number becomes 0 and so index -1, which fails the range test. The
            // holder of the markers is tested before it is searched.
            report.require(answer.hasIndex(parseInt(wheel.name).value_or(0) - 1) && shows &&
                               childNamed(shows, wheel.name) && !wheel.getAllBelow<Text>().empty(),
                           "the wheel " + wheel.name + " needs a digit of the answer, a marker and a text");
        }
    }

private:
    void onStart() override {
        value.assign(answer.size(), 0);
        bindButtons(btns, {this, &g5_chuGuiPassword::click});
    }

    void click(int index) {
        const Object& wheel = btns[index];
        Text& face = wheel.getAllBelow<Text>().front();
        // The turn starts from the digit on the face: 4 becomes 5, 9 becomes 0, and a text that is
        // no number counts as 0 and becomes 1.
        const int digit = digitAfter(parseInt(face.text).value_or(0));
        face.text = std::to_string(digit);
        // Names count from 1 and the list from 0, so the wheel "3" sets value[2], wherever it
        // stands in btns.
        value[toInt(wheel.name) - 1] = digit;
        Object& marker = childNamed(shows, wheel.name);
        tween::sequence(marker).append(tween::fade(marker, 1, 0.2f)).append(tween::fade(marker, 0, 0.2f));
        compare();
    }

    void compare() {
        if (value == answer && GetCanOp()) OtherCheck();
    }

    List<Handle<Object>> btns;
    Handle<Object> shows;  ///< Holds a marker of each wheel's name.
    List<int> answer;
    List<int> value;
};

/// A keypad whose display shifts along at every key, and starts afresh once it is full.
class g5_door final : public baseGuizi {
public:
    static void describe(Schema<g5_door>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &g5_door::btns);
        schema.field("show", &g5_door::show);
        schema.field("answer", &g5_door::answer);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!show.empty() && !answer.empty(), "it needs show and answer");
    }

private:
    void onStart() override { bindButtons(btns, {this, &g5_door::click}); }

    void click(int key) {
        // Keys push the text towards the last cell, so text there means that the display is full.
        // Clearing it now also leaves the loop below an empty cell to stop at.
        if (!show.back()->text.empty()) {
            for (Text& cell : show) cell.text.clear();
            value.clear();
        }
        std::string carried = btns[key]->name;
        value += carried;
        // Each swap puts the carried text into a cell and picks up what was there, until an empty
        // text comes out. Cells "2", "1", "" and the key 3 become "3", "2", "1", while value reads
        // "123", oldest key first.
        for (int i = 0; !carried.empty(); ++i) std::swap(carried, show[i]->text);
        if (value == answer && GetCanOp()) return OtherCheck();
        // A full display that is wrong knocks, so that it is not taken for a lock that is dead.
        if (!show.back()->text.empty() && value != answer) audioManager::PlaySoundEffect("music/error");
    }

    List<Handle<Object>> btns;  ///< A key enters its own name.
    List<Handle<Text>> show;    ///< The first cell has the newest key.
    std::string answer;
    std::string value;
};

}  // namespace

SB_COMPONENT(g4_s1_8_baoxianxiang);
SB_COMPONENT(g5_chuGuiPassword);
SB_COMPONENT(g5_door);

}  // namespace sb
