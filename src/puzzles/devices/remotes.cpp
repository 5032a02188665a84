/*
 * Two independent devices that answer key presses with pictures. One adds up the digits typed into
 * a two-character display, and shows the picture for the sum only when okBtn is pressed. The other
 * shows a picture at once for the button pressed, and remembers which buttons have had their turn.
 */
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A channel selector. The channel is the sum of the digits shown, and every digit key completes it.
class g6_yaokongqi final : public baseGuizi {
public:
    static void describe(Schema<g6_yaokongqi>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("btns", &g6_yaokongqi::btns);
        schema.field("okBtn", &g6_yaokongqi::okBtn);
        schema.field("resetBtn", &g6_yaokongqi::resetBtn);
        schema.field("numShow", &g6_yaokongqi::numShow);
        schema.field("shows", &g6_yaokongqi::shows);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(okBtn && resetBtn && numShow && shows, "it needs okBtn, resetBtn, numShow and shows");
        for (const Object& key : btns)
            report.require(parseInt(key.name).has_value(), key.name + " is no digit");
    }

private:
    void onStart() override {
        bindButtons(btns, {this, &g6_yaokongqi::click});
        bindButtons({okBtn}, {this, &g6_yaokongqi::okClick});
        bindButtons({resetBtn}, {this, &g6_yaokongqi::resetClick});
    }

    void click(int key) {
        // Two characters fill the display, so the next key starts a new entry. The sum is cleared
        // along with the text to keep the two in step.
        if (numShow->text.size() == 2) {
            numShow->text.clear();
            value = 0;
        }
        numShow->text += btns[key]->name;
        // The digits are added, not read as one number: 4 and then 3 display "43" but select
        // channel 7.
        value += toInt(btns[key]->name);
        OtherCheck();
    }

    // Two digits can add up to 18. A sum of 0 or above 9, such as 14 from 9 and 5, hides every
    // picture.
    void okClick() {
        const bool isChannel = value >= 1 && value <= 9;
        for (Object& picture : shows->children())
            picture.setActive(isChannel && picture.name == std::to_string(value));
    }

    // The "0" takes up one of the two places: a 4 pressed next gives "04" with the sum 4, and the
    // key after that clears the display. The picture stays until okBtn is pressed again.
    void resetClick() {
        numShow->text = "0";
        value = 0;
    }

    List<Handle<Object>> btns;  ///< Named "0" to "9".
    Handle<Object> okBtn;
    Handle<Object> resetBtn;
    Handle<Text> numShow;
    Handle<Object> shows;  ///< Holds the pictures "1" to "9".
    int value = 0;
};

/// Buttons that each show a picture; it completes once all have been tried.
class g2_yaokqi final : public baseGuizi {
public:
    static void describe(Schema<g2_yaokqi>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &g2_yaokqi::btns);
        schema.field("showItems", &g2_yaokqi::showItems);
        schema.method("show", &g2_yaokqi::show);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(showItems.size() == btns.size(), "showItems needs a picture for each of btns");
    }

private:
    void onStart() override {
        isClick.assign(btns.size(), false);
        bindButtons(btns, {this, &g2_yaokqi::click});
    }

    void click(int button) {
        isClick[button] = true;
        show(button);
        // Pressing a button twice adds nothing. The flags stay set, so if GetCanOp refuses the
        // last one needed, any later press asks again.
        if (!isClick.contains(false) && GetCanOp()) onOpen();
    }

    void show(int index) { showOnly(showItems, index); }

    List<Handle<Object>> btns;
    List<Handle<Object>> showItems;
    List<bool> isClick;
};

}  // namespace

SB_COMPONENT(g6_yaokongqi);
SB_COMPONENT(g2_yaokqi);

}  // namespace sb
