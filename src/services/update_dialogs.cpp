/*
 * Shares one two-button dialog between two offers. The base finds its parts by path, binds both
 * buttons in onCreate and turns a tap into a call of answered(), where each subclass decides what
 * follows. The update panel takes its versions and address from WX_ZFB_PayManager, so the check
 * must have stored them before the panel opens. The region panel takes its address from
 * GameManager and sets no text itself.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "services/excerpt.h"
#include "services/version_check.h"

namespace sb {

/// Offers a download page, with "ok" and "no".
class DownloadOffer : public PopUp {
public:
    static void describe(Schema<DownloadOffer>& schema) {
        schema.child("root/no", &DownloadOffer::close_btn1);
        schema.child("root/ok", &DownloadOffer::updata_btn);
        schema.child("root/message1", &DownloadOffer::Tatilmessage);
        schema.child("root/message", &DownloadOffer::messageText);
    }

    void showMessage(const std::string& title, const std::string& message) {
        Tatilmessage->text = title;
        messageText->text = message;
    }

protected:
    void onCreate() override {
        popIn();
        for (Object& button : {close_btn1, updata_btn}) {
            NewEventInterface::AddOnEvent(button, {this, &DownloadOffer::onClick});
        }
    }

    virtual void answered(bool accepted) = 0;

    Handle<Text> messageText;

private:
    void onClick(Object& tapped) {
        audioManager::playButtonSound();
        // A tap during the closing still sounds but is not answered, so one offer cannot open its
        // page twice. Anything but the ok button counts as a refusal.
        if (!closing()) answered(updata_btn == tapped);
    }

    Handle<Object> close_btn1;
    Handle<Object> updata_btn;
    Handle<Text> Tatilmessage;
};
SB_COMPONENT_BASE(DownloadOffer);

/// Says that there is a newer version.
class upDataPanel final : public DownloadOffer {
    void onCreate() override {
        // The base shows the panel and binds its buttons; an override without this call would
        // leave both of them dead.
        DownloadOffer::onCreate();
        const WX_ZFB_PayManager& check = WX_ZFB_PayManager::GetInstance();
        messageText->text = fmt::format("{}{}{}{}", otherInfo::getInfo(22012), check.Version,
                                        otherInfo::getInfo(22013), check.NewVersion);
    }

    void answered(bool accepted) override {
        popOut(0.3f);
        if (!accepted) return;
        const std::string& address = WX_ZFB_PayManager::GetInstance().updataURL;
        log::info("{}", excerpt(address));
        // The address was cut from its file at a line feed alone, so a carriage return may still
        // hang on its end.
        device().openUrl(std::string(trimmed(address)));
    }
};
SB_COMPONENT(upDataPanel);

/// Offers the edition for another region, or quits. It never closes.
class gotoChina final : public DownloadOffer {
    void answered(bool accepted) override {
        // Neither branch calls popOut(), so a player who comes back from the page finds the same
        // offer and can tap again.
        if (accepted) {
            device().openUrl(std::string(trimmed(GameManager::updata_apkURL)));
        } else {
            device().quit();
        }
    }
};
SB_COMPONENT(gotoChina);

}  // namespace sb
