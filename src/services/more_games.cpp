/*
 * Builds the rows that promote other games from the addresses and icons MoreGameManager has
 * collected. The base class copies a template entry for each icon and names its picture after the
 * icon's number; a tap uses that name to find the address to open. Derived classes choose the list
 * and the entry width, and may override how an entry is finished and how the panel closes.
 */
#include "core/events/click_binding.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/excerpt.h"
#include "services/promotion.h"

namespace sb {

/// A row with the icons of our other games that have arrived so far. Each opens its store page.
class PromotionRow : public PopUp {
public:
    static void describe(Schema<PromotionRow>& schema) {
        schema.child("root/item", &PromotionRow::itemClone);
        schema.child("root/Scroll View/Viewport/Content", &PromotionRow::Content);
        schema.method("onClick", &PromotionRow::onClick);
    }

protected:
    void initGameList(const MoreGameManager::Addresses& list, const MoreGameManager::Icons& icons,
                      float entryWidth) {
        // A copy, so taps still find their address if the manager's list changes while the row is
        // open.
        addresses = list;
        for (const auto& [index, icon] : icons) {
            // Numbers below 1 get no entry.
            if (index < 1) continue;
            Object& entry = itemClone->copyTo(Content);
            Object& picture = entry.find("Image");
            picture.get<Image>()->sprite = icon;
            // Click finds the address by this name, so it must equal the key in addresses: icon 3
            // is named "3".
            picture.name = std::to_string(index);
            NewEventInterface::AddOnEvent(picture, {this, &PromotionRow::Click}, "ButtononClick");
            finishEntry(picture);
            entry.show();
        }
        // Makes room for each address, whether or not its icon has arrived: 5 addresses at 138
        // give a width of 690.
        Content->size.x = entryWidth * static_cast<float>(addresses.size());
    }

    void Click(Object& picture) {
        const auto address = addresses.find(picture.name);
        if (address == addresses.end()) return log::warning("promoted game {} has no address", picture.name);
        log::info("{}", excerpt(address->second));
        device().openUrl(std::string(trimmed(address->second)));
    }

    // Other objects bound to this handler get the click sound but do not close the row.
    void onClick(Object& tapped) {
        audioManager::playButtonSound();
        if (close_btn1 == tapped) close();
    }

    // Called for each entry after its picture is named and before the entry is shown.
    virtual void finishEntry(Object& /*picture*/) {}
    virtual void close() { popOut(0.4f); }

    Handle<Object> close_btn1;

private:
    Handle<Object> itemClone;
    Handle<Object> Content;
    MoreGameManager::Addresses addresses;
};
SB_COMPONENT_BASE(PromotionRow);

/// The strip of small icons on the title screen.
class homeMoreGame final : public PromotionRow {
public:
    static void describe(Schema<homeMoreGame>& schema) {
        schema.field("close_btn1", &homeMoreGame::close_btn1);
    }

private:
    void onCreate() override {
        const MoreGameManager& manager = MoreGameManager::GetInstance();
        initGameList(manager.urlList_icon, manager.iconInfo_icon, 138);
    }
};
SB_COMPONENT(homeMoreGame);

/// A pop-up with the game list: large pictures, each with a button.
class moreGamePanel : public PromotionRow {
public:
    static void describe(Schema<moreGamePanel>& schema) {
        schema.child("root/close", &moreGamePanel::close_btn1);
        schema.child("root/biaoti", &moreGamePanel::TitleText);
    }

protected:
    void onCreate() override {
        popIn();
        NewEventInterface::AddOnEvent(close_btn1, {this, &moreGamePanel::onClick});
        setLabel(TitleText, 12);
        const MoreGameManager& manager = MoreGameManager::GetInstance();
        initGameList(manager.urlList, manager.iconInfo, 620);
    }

private:
    void finishEntry(Object& picture) override {
        setLabel(picture.find("goto/Text"), 13);
        NewEventInterface::AddOnEvent(picture.find("goto"), {this, &moreGamePanel::Click1}, "ButtononClick");
    }

    // The button sits inside the picture, and the picture carries the number that Click looks up.
    void Click1(Object& button) { Click(button.parent()); }

    Handle<Object> TitleText;
};
SB_COMPONENT(moreGamePanel);

/// The same list in a panel that slides up from below.
class gameMoreGame final : public moreGamePanel {
    void onCreate() override {
        tween::moveY(root, 0, 0.2f);
        moreGamePanel::onCreate();
    }

    // Replaces the base's popOut. The object is destroyed only when the slide ends, or it would
    // vanish before moving away.
    void close() override { tween::moveY(root, -640, 0.2f).onComplete({&object(), &Object::destroy}); }
};
SB_COMPONENT(gameMoreGame);

}  // namespace sb
