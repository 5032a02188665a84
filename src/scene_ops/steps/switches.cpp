// Steps that choose what is shown: by the save, by chance or by count.

#include <algorithm>

#include "core/save/records.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Completes if its prerequisites hold, and otherwise hides until it is shown again.
class OverScene : public baseGuizi {
    virtual bool isBarred() const { return false; }

    void onEnable() override { !isBarred() && GetCanOp() ? onOpen() : object().hide(); }
};

/// The same, but never after one put of level 2.
class OverScene1 final : public OverScene {
    bool isBarred() const override { return SQLManager::GetPutItemState("s1_zz1s1_guizi7_7", 2, 1); }
};

/// Shows an object exactly when a numbered answer has been chosen.
class OpenHeidOBJ final : public baseGuizi {
public:
    static void describe(Schema<OpenHeidOBJ>& schema) {
        schema.field("theKey", &OpenHeidOBJ::theKey);
        schema.field("openItem", &OpenHeidOBJ::openItem);
    }

private:
    void onEnable() override { openItem->setActive(prefs().getInt(fmt::format("valueKey{}", theKey)) != 0); }

    int theKey = 0;
    Handle<Object> openItem;
};

/// Shows one of several objects at random.
class chose1to2 final : public baseGuizi {
public:
    static void describe(Schema<chose1to2>& schema) { schema.field("seleRoot", &chose1to2::seleRoot); }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!seleRoot.empty(), "has nothing to choose from");
    }

private:
    void onEnable() override {
        if (seleRoot.empty()) return log::error("{} has nothing to choose from", path());
        for (Object& alternative : seleRoot) alternative.hide();
        seleRoot[dice().range(0, seleRoot.size())]->show();
    }

    List<Handle<Object>> seleRoot;
};

/// Opens its first object, the next time its second, and from then on its third.
class s12_7_chudian final : public baseGuizi {
public:
    static void describe(Schema<s12_7_chudian>& schema) { schema.field("objs", &s12_7_chudian::objs); }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(objs.hasIndex(last), "needs three objs");
    }

private:
    static constexpr int last = 2;

    void onEnable() override {
        int turn = parseInt(GetOtherInfo("chudian", "0")).value_or(0);
        if (turn < 0 || turn > last) turn = 0;
        if (!objs.hasIndex(turn)) return log::error("{} needs three objs", path());
        setFirst(完成后要打开的物体列表, objs[turn]);
        SetOtherInfo("chudian", std::to_string(std::min(turn + 1, last)));
        onOpen();
    }

    List<Handle<Object>> objs;
};

/// Shows one object before the opening conversation and another after it.
class IsOneBtnShow final : public Component {
public:
    static void describe(Schema<IsOneBtnShow>& schema) {
        schema.field("btns", &IsOneBtnShow::btns);
        schema.field("fristShow", &IsOneBtnShow::fristShow);
        schema.field("talkedShow", &IsOneBtnShow::talkedShow);
    }

private:
    void onEnable() override {
        const bool talked = prefs().getInt("startTalkOne") != 0;
        fristShow->setActive(!talked);
        talkedShow->setActive(talked);
    }

    List<Handle<Object>> btns;  ///< Has no effect.
    Handle<Object> fristShow;
    Handle<Object> talkedShow;
};

constexpr const char* bookSeenKey = "lookBoos4";

/// Records for good that the book has been seen.
class lookBoos4 final : public Component {
    void onStart() override { prefs().setInt(bookSeenKey, 1); }
};

/// Shows objects if the book has been seen.
class checkHasbook4 final : public Component {
public:
    static void describe(Schema<checkHasbook4>& schema) { schema.field("gos", &checkHasbook4::gos); }

private:
    void onStart() override {
        if (prefs().getInt(bookSeenKey) != 1) return;
        for (Object& revealed : gos) revealed.show();
    }

    List<Handle<Object>> gos;
};

}  // namespace

SB_COMPONENT(OverScene);
SB_COMPONENT(OverScene1);
SB_COMPONENT(OpenHeidOBJ);
SB_COMPONENT(chose1to2);
SB_COMPONENT(s12_7_chudian);
SB_COMPONENT(IsOneBtnShow);
SB_COMPONENT(lookBoos4);
SB_COMPONENT(checkHasbook4);

}  // namespace sb
