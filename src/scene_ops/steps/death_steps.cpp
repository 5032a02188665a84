// The steps that end a life, or a whole game.

#include "core/game/game_manager.h"
#include "core/save/resets.h"
#include "engine/storage/preferences.h"
#include "scene_ops/navigation/scroll_keepers.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Starts the death sequence whenever it is shown.
class deadOP final : public baseGuizi {
public:
    static void describe(Schema<deadOP>& schema) {
        schema.field("toscreen", &deadOP::toscreen);
        schema.field("talkId", &deadOP::talkId);
        schema.field("deadToLiveTalkId", &deadOP::deadToLiveTalkId);
        schema.field("pos_name", &deadOP::pos_name);
        schema.field("pos", &deadOP::pos);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(saveOpenInfoKey.empty() || 完成后是否隐藏自己,
                       "with a save key it would kill again at every return");
    }

private:
    void onEnable() override {
        if (deadToLiveTalkId != 0) prefs().setInt("deadToLiveTalkId", deadToLiveTalkId);
        GameManager::showDead(toscreen, talkId, pos_name, pos);
        ScrollKeeper::giveUp(pos_name);
        if (GetCanOp()) onOpen();
    }

    int toscreen = 0;          ///< The view to come back to; 0 is the current one.
    int talkId = 0;            ///< Spoken in the dark.
    int deadToLiveTalkId = 0;  ///< Spoken after the return.
    std::string pos_name;      ///< The key of a scroll position, which becomes `pos`.
    float pos = 0;
};

/// An operation with nothing of its own but a label.
class deadOP_1 final : public baseGuizi {
public:
    static void describe(Schema<deadOP_1>& schema) { schema.field("DeadName", &deadOP_1::DeadName); }

private:
    std::string DeadName;
};

/// Counts a death.
class deadTimeAdd final : public baseGuizi {
    void onStart() override {
        const int before = prefs().getInt("dwex_deadTime");
        prefs().setInt("dwex_deadTime", before + 1);
        if (before == 0) GameManager::showCJ("deadOnceTime");
        if (before == 2) GameManager::showCJ("dead_5_Time");
    }
};

/// Wipes all progress and goes to the title screen.
class reDataOP final : public baseGuizi {
    void onStart() override {
        reData::clearAllData();
        GameManager::goHome("");
    }
};

}  // namespace

SB_COMPONENT(deadOP);
SB_COMPONENT(deadOP_1);
SB_COMPONENT(deadTimeAdd);
SB_COMPONENT(reDataOP);

}  // namespace sb
