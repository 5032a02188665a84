#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"

namespace sb {
namespace {

/// Makes its child "return" go back one panel.
class returnOnly final : public Component {
public:
    static void describe(Schema<returnOnly>& schema) { schema.child("return", &returnOnly::return_btn); }

private:
    void onStart() override { NewEventInterface::AddOnEvent(return_btn, {this, &returnOnly::goBack}); }

    void goBack() {
        audioManager::playButtonSound();
        PanelManager::GetInstance().lastPanel();
    }

    Handle<Object> return_btn;
};

/// Opens a level panel each time it is shown, and hides itself again.
class enterTX final : public Component {
public:
    static void describe(Schema<enterTX>& schema) { schema.field("str", &enterTX::str); }

private:
    void onEnable() override {
        gameSceneManager::instance->showPanel(str, true, false);
        object().hide();
    }

    std::string str;  ///< The panel's name.
};

/// Goes back one panel when it starts.
class exitTX final : public Component {
    void onStart() override { gameSceneManager::instance->lastPanel(); }
};

}  // namespace

SB_COMPONENT(returnOnly);
SB_COMPONENT(enterTX);
SB_COMPONENT(exitTX);

}  // namespace sb
