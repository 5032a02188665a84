/*
 * Gives each of the seven case pages a fixed list of clue names and judges progress by them. A
 * page is solved when GameManager confirms every clue on its list, and that decides whether the
 * culprit shows. The same lists, read the other way, turn the newest known clue in the preference
 * allEvent into the page to open. Captions get their label here as well.
 */
#include "screens/cases/cases.h"

#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "core/text/labels.h"

namespace sb {
namespace {

using Clues = List<std::string>;

const Clues EventName_1page{"p1_开灯",   "p1_2_门口血", "p1_3_尸体", "p1_4_钢刀",
                            "p1_5_指纹", "p1_6_工牌",   "p1_7_血迹"};
// The prefix is part of a clue's name and does not tell its page: p1_5_指纹 counts here as well as
// on page 1.
const Clues EventName_2page{"p2_1_木桶",   "p2_2_看到眼睛", "p2_3_看到尸体",
                            "p2_4_子弹壳", "p1_5_指纹",     "p2_6_手枪"};
const Clues EventName_3page{"p3_1_厨师尸体", "p3_3_一锅有毒食物", "p3_4_厨师手里的毒药", "p3_6_液体版",
                            "p3_7_航海日记"};
const Clues EventName_4page{
    "p4_1_窗户中看到2具尸体", "p4_2_血液轨迹", "p4_3_捆起来的尸体", "p4_4_一把刀", "p4_5_血液", "p4_6_指纹"};
const Clues EventName_5page{"p4_1_窗户中看到2具尸体", "p5_2_干瘪的尸体", "p5_3_水壶", "p5_4_工牌",
                            "p5_5_指纹"};
const Clues EventName_6page{"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌", "p6_4_血液"};
const Clues EventName_7page{"p7_1_尸体", "p7_2_尸体手套", "p7_3_工牌", "p7_4_纸条", "p4_6_指纹"};

}  // namespace

SB_COMPONENT(showXiongShou);

void showXiongShou::describe(Schema<showXiongShou>& schema) {
    schema.field("pageIndex", &showXiongShou::pageIndex);
}

List<std::string> showXiongShou::cluesOf(int page) {
    static const List<Clues> pages{EventName_1page, EventName_2page, EventName_3page, EventName_4page,
                                   EventName_5page, EventName_6page, EventName_7page};
    // Page 1 is at index 0. The range test makes 0 or 8 give an empty list instead of an access
    // outside the table.
    return page >= 1 && page <= pageCount ? pages[page - 1] : List<std::string>();
}

bool showXiongShou::pageIsOK(int page) {
    const List<std::string> clues = cluesOf(page);
    for (const std::string& clue : clues) {
        if (!GameManager::GetEventIsOk(clue)) return false;
    }
    // An unknown page gives the loop nothing to fail on, so without this test it would count as
    // solved. A pageIndex left at 0 thus keeps the culprit hidden.
    return !clues.empty();
}

void showXiongShou::check(ContentReport& report) const {
    report.require(object().childCount() > 0, "a case page needs its reveal as the first child");
}

/// Opens the casebook at the case of the clue found last, so that the player sees what has just been entered;
/// at the first case before any clue. A clue of two cases counts for the earlier one.
class LatestCasePage final : public Component {
    void onCreate() override {
        const int latest = latestCase();
        for (int page = 1; page <= showXiongShou::pageCount; ++page) {
            if (const Handle<Object> shown = find(fmt::format("page{}", page)))
                shown->setActive(page == latest);
        }
    }

    static int latestCase() {
        const List<std::string> found = commaList::entriesOfPreference("allEvent");
        // Walks back from the newest entry and passes over those that are on no page. Pages are
        // tried in ascending order, so p4_6_指纹 gives 4 and not 7.
        for (auto clue = found.rbegin(); clue != found.rend(); ++clue) {
            for (int page = 1; page <= showXiongShou::pageCount; ++page) {
                if (showXiongShou::cluesOf(page).contains(*clue)) return page;
            }
        }
        return 1;
    }
};
SB_COMPONENT(LatestCasePage);

/// A caption. Two names of its object stand for the headings over evidence and over clues.
class showInfoText final : public Component {
public:
    static void describe(Schema<showInfoText>& schema) { schema.field("infoID", &showInfoText::infoID); }

private:
    void onStart() override {
        // These names override the infoID set in the field; an object with another name keeps it.
        if (object().name == "Text_证物") infoID = 38;
        if (object().name == "Text_线索") infoID = 39;
        setLabel(object(), infoID);
    }

    int infoID = 0;
};
SB_COMPONENT(showInfoText);

}  // namespace sb
