#include <utility>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

// The stored states of an achievement. Anything else is not earned.
constexpr int unseen = 1;
constexpr int seen = 2;

std::string keyOf(int achievement) {
    return fmt::format("cj{}", achievement);
}

bool isEarned(int achievement) {
    const int state = prefs().getInt(keyOf(achievement));
    return state == unseen || state == seen;
}

}  // namespace

/// Awards a numbered achievement with a notice between two sliding bars, and completes when that has gone.
class ChengjiuGet final : public baseGuizi {
public:
    static void describe(Schema<ChengjiuGet>& schema) {
        schema.field("click", &ChengjiuGet::click);
        schema.field("top", &ChengjiuGet::top);
        schema.field("down", &ChengjiuGet::down);
        schema.field("info", &ChengjiuGet::info);
        schema.field("time", &ChengjiuGet::time);
        schema.field("chengjiuId", &ChengjiuGet::chengjiuId);
        schema.method("Click", &ChengjiuGet::HidePanel);
        schema.method("HidePanel", &ChengjiuGet::HidePanel);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(click && top && down && info, "the notice needs click, top, down and info");
    }

    void HidePanel() {
        if (!std::exchange(noticeShown, false)) return;
        cancelCalls("HidePanel");
        slide(400, -400, 0).onComplete({this, &ChengjiuGet::onOpen});
    }

private:
    void onEnable() override {
        if (noticeShown) return HidePanel();
        if (isEarned(chengjiuId)) return onOpen();

        prefs().setInt(keyOf(chengjiuId), unseen);
        // The title carries its own gap: a blank after the English colon, a full-width one in Chinese and
        // Japanese.
        info->text = otherInfo::getInfo(599) + otherInfo::getInfo(600 + chengjiuId);
        noticeShown = true;
        slide(275, -260, 1.2f);
        callLater("HidePanel", time);
    }

    void onStart() override { EventInterface::AddOnEvent(click, object(), "Click", "onClick"); }

    Tween slide(float topY, float downY, float scale) {
        tween::moveY(top, topY, 0.5f);
        tween::moveY(down, downY, 0.5f);
        return tween::scale(info->object().parent(), scale, 0.5f);
    }

    Handle<Object> click;
    Handle<Object> top;
    Handle<Object> down;
    Handle<Text> info;
    float time = 5;  ///< Seconds after which the notice goes by itself.
    int chengjiuId = 0;
    bool noticeShown = false;
};
SB_COMPONENT(ChengjiuGet);

/// The list of numbered achievements, in which one that was not seen before fades in.
class ChengjiuPanel final : public Component {
public:
    static void describe(Schema<ChengjiuPanel>& schema) {
        schema.field("root", &ChengjiuPanel::root);
        schema.method("Click", &ChengjiuPanel::Click);
        schema.method("HidePanel", &ChengjiuPanel::HidePanel);
    }

    void Click(Object& entry) {
        if (entry.parent() != root || entry.child(markPart).active()) return;
        Object& refusal = entry.child(refusalPart);
        refusal.show();
        tween::scale(refusal, 1, 1).onComplete({&refusal, &Object::hide});
    }

    void HidePanel() {
        get<Image>()->setEnabled(false);
        audioManager::playButtonSound();
        tween::fade(*get<Group>(), 0, 0.4f).onComplete({&object(), &Object::destroy});
    }

private:
    // The children of an entry.
    static constexpr int markPart = 0;
    static constexpr int earnedPart = 1;
    static constexpr int refusalPart = 2;

    void onEnable() override {
        for (int id = 0; id < root->childCount(); ++id) showEntry(root->child(id), id);
    }

    void onStart() override {
        EventInterface::AddOnEvent(object(), object(), "Click", "onClick");
        for (Object& entry : root->children())
            EventInterface::AddOnEvent(entry, object(), "Click", "onClick");
    }

    static void showEntry(Object& entry, int id) {
        const bool isNew = prefs().getInt(keyOf(id)) == unseen;
        if (isNew) prefs().setInt(keyOf(id), seen);
        log::info("{}|{}", id, prefs().getInt(keyOf(id)));
        log::info("{}", entry.name);

        entry.child(markPart).setActive(isEarned(id));
        entry.child(earnedPart).setActive(isEarned(id));
        Group& earned = *entry.child(earnedPart).get<Group>();
        earned.alpha = isNew ? 0 : 1;
        if (isNew) tween::fade(earned, 1, 0.5f);
    }

    Handle<Object> root;  ///< One entry for each achievement, in the order of their ids.
};
SB_COMPONENT(ChengjiuPanel);

}  // namespace sb
