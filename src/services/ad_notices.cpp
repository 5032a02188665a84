// The game shows no ads and needs no network, so no scene holds any of these.

#include "core/events/click_binding.h"
#include "core/panels/panel_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "services/ad_provider.h"

namespace sb {

SB_COMPONENT(ADBase);

/// Opens the notice about ads, once for each installation.
class showADTip final : public Component {
    void onStart() override {
        if (prefs().getInt("showADTip") != 0) return;
        PanelManager::openOnLayer("Prefabs/public/adTip", layer::ui);
        prefs().setInt("showADTip", 1);
    }
};
SB_COMPONENT(showADTip);

/// The notice that the game shows ads.
class adTip final : public PopUp {
public:
    static void describe(Schema<adTip>& schema) {
        schema.child("root/close", &adTip::close_btn1);
        schema.child("root/ok", &adTip::close_btn2);
        schema.child("root/message1", &adTip::Tatilmessage);
        schema.child("root/ok/Text", &adTip::messageText);
        schema.method("Close", &adTip::Close);
    }

    void showMessage(const std::string& notice, const std::string& button) {
        Tatilmessage->text = notice;
        messageText->text = button;
    }

private:
    void onCreate() override {
        popIn();
        setLabel(Tatilmessage->object(), 37);
        setLabel(messageText->object(), 11);
        for (Object& button : {close_btn1, close_btn2})
            NewEventInterface::AddOnEvent(button, {this, &adTip::Click});
    }

    void Click() {
        audioManager::playButtonSound();
        Close();
    }

    void Close() { popOut(0.3f); }

    Handle<Object> close_btn1;
    Handle<Object> close_btn2;
    Handle<Text> Tatilmessage;
    Handle<Text> messageText;
};
SB_COMPONENT(adTip);

/// Says that there is no network. Its one button quits.
class noNetPanel final : public PopUp {
public:
    static void describe(Schema<noNetPanel>& schema) {
        schema.child("root/leaveGame", &noNetPanel::closeGame_btn);
    }

private:
    void onCreate() override {
        popIn();
        NewEventInterface::AddOnEvent(closeGame_btn, {this, [] { device().quit(); }});
        setLabel(root->find("taitl"), 14);
        setLabel(root->find("miaoshu"), 15);
        setLabel(root->find("121"), 16);
        setLabel(closeGame_btn->find("Text"), 17);
    }

    Handle<Object> closeGame_btn;
};
SB_COMPONENT(noNetPanel);

/// Marks a picture that would make room for a banner ad. With no banner, it has nothing to check.
class showADMoveImage final : public Component {};
SB_COMPONENT(showADMoveImage);

/// Names the parts of a log-in progress bar, and does nothing with them.
class loginBar final : public Component {
public:
    static void describe(Schema<loginBar>& schema) {
        schema.field("icon", &loginBar::icon);
        schema.field("bar", &loginBar::bar);
    }

private:
    Handle<Object> icon;
    Handle<Object> bar;
};
SB_COMPONENT(loginBar);

}  // namespace sb
