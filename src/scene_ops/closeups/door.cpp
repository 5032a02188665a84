#include "core/events/click_binding.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "scene_ops/closeups/close_up.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A door that the player can open and shut again and again; its child "root" is what lies behind it.
class canOpen_closeGuiziRoot final : public baseGuizi {
public:
    static void describe(Schema<canOpen_closeGuiziRoot>& schema) {
        using Door = canOpen_closeGuiziRoot;
        schema.field("IsButtonClick", &Door::IsButtonClick);
        schema.field("saveRootInfo", &Door::saveRootInfo);
        schema.field("ContrlGuiziName", &Door::ContrlGuiziName);
        schema.field("openOrCloseVoice", &Door::openOrCloseVoice);
        schema.field("VoiceName", &Door::VoiceName);
        schema.child("close_btn", &Door::close_btn);
        schema.child("open_btn", &Door::open_btn);
        schema.child("root", &Door::root);
    }

private:
    void onStart() override {
        NewEventInterface::bindTap(close_btn, {this, [this] { swing(false); }}, IsButtonClick);
        NewEventInterface::bindTap(open_btn, {this, [this] { swing(true); }}, IsButtonClick);
        const bool open = SQLManager::GetOPState(saveRootInfo, LevelInGame, sceneInGame, true);
        showAs(open);
        restoreOperations(root, LevelInGame, sceneInGame, false);
        OtherCheck();
    }

    void showAs(bool open) {
        root->setActive(open);
        open_btn->setActive(!open);
        close_btn->setActive(open);
    }

    void swing(bool open) {
        if (!saveOpenInfoKey.empty()) SQLManager::ChangeOPState(saveRootInfo, LevelInGame, sceneInGame, open);
        showAs(open);
        if (ContrlGuiziName != 0) {
            SQLManager::ChangeGuiZiState(ContrlGuiziName, LevelInGame, sceneInGame, open);
            chengeSceneOBJState(fmt::format("openGuiziRoot/{}", ContrlGuiziName), open);
        }
        if (openOrCloseVoice) audioManager::playNamedOrCabinet(VoiceName);
    }

    bool IsButtonClick = false;
    std::string
        saveRootInfo;  ///< The key of the door's state, which is kept only if the operation has one too.
    int ContrlGuiziName = 0;  ///< The cabinet of the view that follows the door.
    bool openOrCloseVoice = false;
    std::string VoiceName;
    Handle<Object> close_btn;
    Handle<Object> open_btn;
    Handle<Object> root;
};

}  // namespace

SB_COMPONENT(canOpen_closeGuiziRoot);

}  // namespace sb
