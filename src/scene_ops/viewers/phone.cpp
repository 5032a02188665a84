/*
 * Shows a phone's message in the device's language and goes back a panel on a tap of "return". The
 * tap is bound and the text filled in together at the start, so a later change of language does
 * not reach the text.
 */
#include "core/events/click_binding.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"

namespace sb {

/// The close-up of a phone with one message on it.
class Event_phone final : public Component {
public:
    static void describe(Schema<Event_phone>& schema) {
        schema.child("return", &Event_phone::return_btn);
        schema.child("info", &Event_phone::te);
        schema.method("Click", &Event_phone::Click);
    }

    void Click(Object& tapped) {
        log::info("{}", tapped.name);
        if (return_btn != tapped) return;
        audioManager::playButtonSound();
        PanelManager::GetInstance().lastPanel(true, false);
    }

private:
    void onStart() override {
        // The handler is given by name, so "Click" has to stay listed in describe().
        EventInterface::AddOnEvent(return_btn, object(), "Click", "onClick");
        te->text = message(device().language());
    }

    // English serves every language not handled before it, so the result is never null.
    static const char* message(Language language) {
        if (isChinese(language))
            return "我需要电脑里的一个文件，通过电子邮件发给我，作为回报，我会告诉你开门密码";
        if (language == Language::Japanese) {
            return "私はパソコンの中の1つのファイル、電子メール送ってくれて、見返りとして、私はあなたに教えて"
                   "ドアのパスワード";
        }
        return "I need a file on the computer and send it to me via email. In return, I'll tell you the "
               "password";
    }

    Handle<Object> return_btn;
    Handle<Text> te;
};
SB_COMPONENT(Event_phone);

}  // namespace sb
