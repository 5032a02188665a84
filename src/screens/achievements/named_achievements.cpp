/*
 * Shows named achievements in a gallery and reports new ones from steps in the scenes. The gallery
 * marks an entry as earned when its achievement is in the comma-separated preference
 * CJManagerText, and a tapped entry calls back into the gallery through its static instance to
 * show the detail. Entries read the "yes" mark that the gallery sets in onCreate, so that has to
 * run before their onStart. The steps report through GameManager::showCJ, one for a given name and
 * the other once both good endings are noted.
 */
#include <map>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"
#include "screens/gallery.h"

namespace sb {
namespace {

/// The achievement that each entry of the gallery stands for.
const std::map<std::string, std::string> dictInfo{
    {"视频达人", "视频达人"},     {"神仙救我", "神仙救我"},     {"天降提示", "天降提示"},
    {"初遇死神", "deadOnceTime"}, {"死神茶会", "dead_5_Time"},  {"高空坠物", "高空坠物"},
    {"电话有毒", "打电话猝死"},   {"无限循环", "无限循环"},     {"凶灵索命", "凶灵索命"},
    {"我全要", "我全都要"},       {"游戏达人", "游戏达人"},     {"搜寻达人", "搜寻达人"},
    {"收集癖", "收集癖"},         {"鉴赏家", "精品游戏鉴赏家"}, {"共建人", "精品游戏共建人"},
};

// The preference holds achievement names, which can differ from the entry's own: 初遇死神 is looked up
// as deadOnceTime. An entry outside the table counts as not earned.
bool entryIsEarned(const std::string& entry) {
    const auto found = dictInfo.find(entry);
    return found != dictInfo.end() && commaList::has(prefs().getString("CJManagerText"), found->second);
}

}  // namespace

/// The gallery of named achievements, with a line of detail that fades in for the entry last tapped.
class showCJPanel_home final : public Gallery {
public:
    static inline Handle<showCJPanel_home> instance;

    static void describe(Schema<showCJPanel_home>& schema) {
        schema.field("content", &showCJPanel_home::content);
        schema.field("showText", &showCJPanel_home::showText);
        schema.field("showTextbg", &showCJPanel_home::showTextbg);
        schema.method("showDetail", &showCJPanel_home::showDetail);
    }

    void check(ContentReport& report) const override {
        Gallery::check(report);
        // Returns here because the loop below would go through an empty handle.
        if (!content) return report.require(false, "the gallery needs its content");
        for (const Object& entry : content->children()) {
            report.require(dictInfo.contains(entry.name), entry.name + " is no achievement");
        }
    }

    void showDetail(int id) {
        setLabel(showText->object(), id);
        // Stops the timer left by an earlier tap, which would otherwise fade out the new line too
        // soon.
        timerManager::cancelTimer(timeID);
        // The timer is started by the end of the fade-in, so its 3 counts from full visibility and
        // not from the tap. Its number is kept for the next call to cancel.
        fadeDetail(1).onComplete(
            {this, [this] { timeID = timerManager::addTimer(3, {this, [this] { fadeDetail(0); }}); }});
    }

private:
    void onCreate() override {
        instance = this;
        bindClose();
        for (const Object& entry : content->children()) {
            entry.find("yes")->setActive(entryIsEarned(entry.name));
            entry.find("no")->setActive(!entryIsEarned(entry.name));
        }
        if (content->childCount() == 15) Util::SetActive(find("root/AllCJ"), true);
        // The order decides when both are earned: the first call shows 鉴赏家 and hides 共建人, then the
        // second reverses that, so 共建人 stays. With neither earned, both are left as they were.
        preferEntry("鉴赏家", "共建人");
        preferEntry("共建人", "鉴赏家");
    }

    /// These two entries share one place.
    void preferEntry(const char* entry, const char* rival) {
        if (!entryIsEarned(entry)) return;
        Util::SetActive(content->find(entry), true);
        Util::SetActive(content->find(rival), false);
    }

    Tween fadeDetail(float alpha) {
        // Ends a text fade that is still running, so that the old and the new one do not pull the
        // alpha in opposite directions. The text's tween is the one returned, for callers to chain
        // on.
        textFade.kill();
        tween::fade(*showTextbg, alpha, 1);
        return textFade = tween::fade(*showText, alpha, 1);
    }

    Handle<Object> content;
    Handle<Text> showText;
    Handle<Image> showTextbg;
    Tween textFade;
    int timeID = 0;
};
SB_COMPONENT(showCJPanel_home);

/// An entry of that gallery. A secret one keeps its name and detail to itself until it is earned.
class showCJItemInfo final : public Component {
public:
    static void describe(Schema<showCJItemInfo>& schema) {
        schema.field("click", &showCJItemInfo::click);
        schema.field("text", &showCJItemInfo::text);
        schema.field("isHeidCJ", &showCJItemInfo::isHeidCJ);
        schema.field("ItemNameID", &showCJItemInfo::ItemNameID);
        schema.field("detailID", &showCJItemInfo::detailID);
    }

private:
    void onStart() override {
        NewEventInterface::bindTap(click, {this, &showCJItemInfo::Click}, true);
        // A secret entry that is not yet earned keeps the text it was authored with.
        if (isKnown()) setLabel(text->object(), ItemNameID);
    }

    void Click() {
        audioManager::playButtonSound();
        if (isKnown()) showCJPanel_home::instance->showDetail(detailID);
    }

    bool isKnown() const { return !isHeidCJ || find("yes")->active(); }

    Handle<Object> click;
    Handle<Text> text;
    bool isHeidCJ = false;
    int ItemNameID = 0;
    int detailID = 0;
};
SB_COMPONENT(showCJItemInfo);

/// Announces a named achievement, registers the endings that go with it in this level, and completes.
class showCJPanel final : public baseGuizi {
public:
    static void describe(Schema<showCJPanel>& schema) { schema.field("CJName", &showCJPanel::CJName); }

private:
    void onStart() override {
        static const struct {
            int level;
            const char* achievement;
            const char* ending;
        } endings[] = {
            {1, "高空坠物", "白天坠落"}, {1, "打电话猝死", "白天打电话"}, {1, "打电话猝死", "心动"},
            {1, "无限循环", "轮回"},     {2, "高空坠物", "晚上坠落"},     {2, "打电话猝死", "晚上打电话"},
            {2, "打电话猝死", "心动"},
        };
        GameManager::showCJ(CJName);
        // Does not stop at the first match, since one achievement can have several endings in a
        // level: 打电话猝死 in level 1 registers both 白天打电话 and 心动. A name or level outside the table
        // registers none.
        for (const auto& [level, achievement, ending] : endings) {
            if (level == GameManager::cur_level && achievement == CJName)
                GameManager::regestEndEventKey(ending);
        }
        // Comes last, so that the endings are registered before anything that follows completion.
        onOpen();
    }

    std::string CJName;
};
SB_COMPONENT(showCJPanel);

/// Notes a good ending: that of level 1, or that of any other level. It never completes.
class showAllGoodEnd final : public baseGuizi {
    void onStart() override {
        // Each ending has its own preference, so the two may come in either order. The first alone
        // reports nothing; the second finds both set and reports the achievement.
        prefs().setInt(GameManager::GetCurLevel() == 1 ? "end_a" : "end_B", 1);
        if (prefs().getInt("end_a") == 1 && prefs().getInt("end_B") == 1) GameManager::showCJ("我全都要");
    }
};
SB_COMPONENT(showAllGoodEnd);

}  // namespace sb
