// Operations that complete without a tap.

#include "engine/storage/preferences.h"
#include "scene_ops/operation.h"

namespace sb {

/// Each time it is shown, completes if its prerequisites hold and hides itself if not.
class checkBoolsOpen final : public baseGuizi {
    void onEnable() override {
        if (GetCanOp()) {
            OtherCheck();
        } else {
            object().hide();
        }
    }
};
SB_COMPONENT(checkBoolsOpen);

/// Completes once for each installation of the game: the start of the tutorial.
class hasShowNewPlayerTeach final : public baseGuizi {
    void onStart() override {
        constexpr const char* shownKey = "hasShowNewPlayerTeach";
        if (prefs().getInt(shownKey) != 0) return;
        prefs().setInt(shownKey, 1);
        onOpen();
    }
};
SB_COMPONENT(hasShowNewPlayerTeach);

/// Completes as it starts.
class AD final : public baseGuizi {
    void onStart() override { OtherCheck(); }
};
SB_COMPONENT(AD);

/// Completes each time it is shown, opening one object.
class openSuccessOP final : public baseGuizi {
public:
    static void describe(Schema<openSuccessOP>& schema) {
        schema.field("SuccessTr", &openSuccessOP::SuccessTr);
    }

private:
    void onEnable() override {
        完成后要打开的物体列表 = {SuccessTr};
        onOpen();
    }

    Handle<Object> SuccessTr;
};
SB_COMPONENT(openSuccessOP);

/// An operation that does nothing of its own: an object whose being shown is saved, or a closable pop-up.
class getEndEvent final : public baseGuizi {};
SB_COMPONENT(getEndEvent);

}  // namespace sb
