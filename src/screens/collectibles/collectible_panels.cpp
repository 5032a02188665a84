#include <algorithm>

#include "core/events/click_binding.h"
#include "core/game/collaborators.h"
#include "core/panels/panel_manager.h"
#include "core/save/comma_list.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"
#include "engine/ui/text.h"
#include "scene_ops/items/item_pictures.h"
#include "screens/gallery.h"
#include "screens/text_roll.h"

namespace sb {

/// The pop-up card of a collectible that has just been found.
class getCLPPanel final : public Component, public CollectiblePopUp {
public:
    static void describe(Schema<getCLPPanel>& schema) { schema.field("itemRoot", &getCLPPanel::itemRoot); }

    void show(const std::string& clpName) override { Util::SetActive(childNamed(itemRoot, clpName), true); }

private:
    Handle<Object> itemRoot;  ///< One hidden card for each collectible, named after it.
};
SB_COMPONENT(getCLPPanel);

/// The gallery of collectibles: a strip with an opening page, and then a page for each in the order found.
class showCLPPanel_home final : public Gallery {
public:
    static void describe(Schema<showCLPPanel_home>& schema) {
        schema.field("content", &showCLPPanel_home::content);
        schema.field("itemRoot", &showCLPPanel_home::itemRoot);
        schema.field("lastBtn", &showCLPPanel_home::lastBtn);
        schema.field("nextBtn", &showCLPPanel_home::nextBtn);
        schema.field("weight", &showCLPPanel_home::weight);
    }

private:
    void onStart() override {
        bindClose();
        NewEventInterface::AddOnEvent(lastBtn, {this, [this] { turn(-1); }});
        NewEventInterface::AddOnEvent(nextBtn, {this, [this] { turn(1); }});
        for (const std::string& name : commaList::entriesOfPreference("allclpItems")) {
            ++index;
            const Handle<Object> card = childNamed(itemRoot, name);
            if (!card) continue;
            card->setParent(content);
            card->show();
            log::info("{}", name);
        }
        content->size.x = weight * index;
        content->position.x = 0;
        showBtn();
    }

    void turn(int pages) {
        audioManager::playButtonSound();
        lastBtn->hide();
        nextBtn->hide();
        cur_maxShow = std::clamp(cur_maxShow + pages, 1, index);
        tween::moveX(content, -weight * (cur_maxShow - 1), 0.5f)
            .onComplete({this, &showCLPPanel_home::showBtn});
    }

    void showBtn() {
        lastBtn->setActive(cur_maxShow > 1);
        nextBtn->setActive(cur_maxShow < index);
    }

    Handle<Object> content;
    Handle<Object> itemRoot;  ///< The hidden cards, each named after its collectible.
    Handle<Object> lastBtn;
    Handle<Object> nextBtn;
    float weight = 635;   ///< The width of a page.
    int index = 1;        ///< The number of pages.
    int cur_maxShow = 1;  ///< The page in view, from 1.
};
SB_COMPONENT(showCLPPanel_home);

/// Rolls the description of an exhibit.
class showCLPText final : public Gallery {
public:
    static void describe(Schema<showCLPText>& schema) {
        schema.field("content", &showCLPText::content);
        schema.field("text", &showCLPText::text);
        schema.field("height", &showCLPText::height);
        schema.field("speed", &showCLPText::speed);
        schema.method("showOverText", &showCLPText::showOverText);
    }

    void showOverText(int id) {
        bindClose();
        roll.startText(content, *text, id, height + 100, speed);
    }

private:
    void onFrame() override { roll.followPointer(); }

    Handle<Object> content;
    Handle<Text> text;
    float height = 415;
    float speed = 25;
    TextRoll roll;
};
SB_COMPONENT(showCLPText);

/// An exhibit that opens its description when it is tapped.
class clickCLP final : public Component {
public:
    static void describe(Schema<clickCLP>& schema) {
        schema.field("id", &clickCLP::id);
        schema.field("click", &clickCLP::click);
    }

private:
    void onStart() override { NewEventInterface::AddOnEvent(click, {this, &clickCLP::Click}); }

    void Click() {
        const Handle<Object> panel = PanelManager::openOnLayer("Prefabs/Anim/陈列品调文字", layer::ui);
        if (panel && panel->get<showCLPText>()) panel->get<showCLPText>()->showOverText(id);
    }

    int id = 0;  ///< The interface text of the description.
    Handle<Object> click;
};
SB_COMPONENT(clickCLP);

}  // namespace sb
