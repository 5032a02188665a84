/*
 * A step that hands its choice to the game manager when enabled, and waits for openGuizi to be
 * called back with the answer. The answer picks one preference to set and one object to open, and
 * the base's completion then works from the list that holds this object.
 */
#include "core/game/game_manager.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation.h"

namespace sb {

/// Offers a choice whenever it is shown, records the answer's consequence, and opens the answer's object.
class seleAction final : public baseGuizi {
public:
    static void describe(Schema<seleAction>& schema) {
        schema.field("SeleID", &seleAction::SeleID);
        schema.field("seleNumb", &seleAction::seleNumb);
        schema.field("seleA", &seleAction::seleA);
        schema.field("seleB", &seleAction::seleB);
        schema.field("seleC", &seleAction::seleC);
        schema.field("seleD", &seleAction::seleD);
        schema.field("seleA_int", &seleAction::seleA_int);
        schema.field("seleB_int", &seleAction::seleB_int);
        schema.field("seleC_int", &seleAction::seleC_int);
        schema.field("seleD_int", &seleAction::seleD_int);
        schema.method("openGuizi", &seleAction::openGuizi);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(seleNumb >= 2 && seleNumb <= 4, "a choice has two to four answers");
    }

private:
    void onEnable() override {
        // Shown again, the step must not keep the object of an earlier answer.
        完成后要打开的物体列表.clear();
        GameManager::showSele(SeleID, {this, &seleAction::openGuizi}, seleNumb);
    }

    void openGuizi(int answer) {
        log::info("sele --{}", answer);
        const List<int> consequences{seleA_int, seleB_int, seleC_int, seleD_int};
        const List<Handle<Object>> objects{seleA, seleB, seleC, seleD};
        // Answers count from 1 and the lists from 0: answer 2 takes seleB, and with seleB_int at 7
        // sets "valueKey7" to 1. A number outside 1 to 4 changes neither the list nor a
        // preference.
        if (objects.hasIndex(answer - 1)) {
            if (const int key = consequences[answer - 1]) prefs().setInt(fmt::format("valueKey{}", key), 1);
            完成后要打开的物体列表 = {objects[answer - 1]};
        }
        // The preference is written before this test, so it stays set even when the step may not
        // complete yet.
        if (GetCanOp()) onOpen();
    }

    int SeleID = 0;
    int seleNumb = 0;  ///< How many answers there are.
    Handle<Object> seleA, seleB, seleC, seleD;
    /// N of the preference "valueKey<N>" that each answer sets; 0 for none.
    int seleA_int = 0, seleB_int = 0, seleC_int = 0, seleD_int = 0;
};
SB_COMPONENT(seleAction);

}  // namespace sb
