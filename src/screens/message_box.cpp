/*
 * Shows a message and reports its confirmation. `showMessage` fills in the texts and stores the
 * callback; the OK button then closes the box and runs it.
 */
#include <utility>

#include "core/events/click_binding.h"
#include "core/game/collaborators.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/text.h"

namespace sb {

/// A title, a message and an OK button that calls back once.
class messageShow final : public PopUp, public MessageBox {
public:
    static void describe(Schema<messageShow>& schema) {
        schema.child("root/ok", &messageShow::close_btn1);
        schema.child("root/message1", &messageShow::Tatilmessage);
        schema.child("root/message", &messageShow::messageText);
        schema.method("onClick", &messageShow::onClick);
    }

    void showMessage(const std::string& title, const std::string& text, Callback<> confirmed) override {
        Tatilmessage->text = title;
        messageText->text = text;
        // Replaces a callback that is still waiting, which then never runs.
        CB = std::move(confirmed);
    }

private:
    void onCreate() override {
        popIn();
        EventInterface::AddOnEvent(close_btn1, object(), "onClick", "onClick");
    }

    void onClick() {
        audioManager::playButtonSound();
        popOut(0.3f);
        // `CB` is emptied before the old callback runs. If that callback calls `showMessage`
        // again, the new one it stores is therefore kept and not wiped afterwards.
        std::exchange(CB, {})();
    }

    Handle<Object> close_btn1;
    Handle<Text> Tatilmessage;
    Handle<Text> messageText;
    Callback<> CB;
};
SB_COMPONENT(messageShow);

}  // namespace sb
