/*
 * Runs the hint viewer's paging. `onStart` counts the pages and picks the first position, and
 * `Click` moves one position on or back. Both go through `showPage`, which limits the position,
 * updates the controls and has `initPage` fill in picture and text. Variants change single steps
 * by overriding the virtual methods.
 */
#include "screens/hints/hint_viewer.h"

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hints/hint_table.h"

namespace sb {

SB_COMPONENT_BASE(HintViewer);

void HintViewer::describe(Schema<HintViewer>& schema) {
    schema.field("root", &HintViewer::root);
    schema.field("item1", &HintViewer::item1);
    schema.field("return_btn", &HintViewer::return_btn);
    schema.field("lastBtn", &HintViewer::lastBtn);
    schema.field("next_btn", &HintViewer::next_btn);
    schema.field("jdRoot", &HintViewer::jdRoot);
    schema.child("root/infoText", &HintViewer::pageInfoText);
}

int HintViewer::initMaxPage() {
    GameManager& game = GameManager::GetInstance();
    game.setHaveOverPage();
    return game.setHelpMaxPage(GameManager::cur_level);
}

int HintViewer::firstPosition() const {
    // Turns an index from 0 into a position from 1: with marks true, true, false the index is 2
    // and the position 3.
    return GameManager::GetInstance().hasOverPage.indexOf(false) + 1;
}

void HintViewer::onStart() {
    for (Object& button : {return_btn, lastBtn, next_btn}) {
        EventInterface::AddOnEvent(button, object(), "Click", "onClick");
    }
    cur_level = GameManager::cur_level;
    // The count comes before the first position, because `initMaxPage` also refreshes the done
    // marks that `firstPosition` reads.
    maxPag = countPages();
    showPage(firstPosition());
}

void HintViewer::onDestroy() {
    PanelManager::isUiShow = false;
}

void HintViewer::Click(Object& tapped) {
    audioManager::playButtonSound();
    if (return_btn == tapped) {
        object().destroy();
    } else if (lastBtn == tapped || next_btn == tapped) {
        showPage(cur_page + (next_btn == tapped ? 1 : -1));
        // Passes on the position after limiting. Opening the viewer does not come through here, so
        // a variant that saves the position does so only when a button is used.
        turnedTo(cur_page);
    }
}

void HintViewer::showPage(int position) {
    // The upper limit is applied last and wins: position 7 of 5 becomes 5, and with no pages the
    // position becomes 0, both arrows are off and the counter reads 0/0. `std::clamp` would not
    // allow limits that cross like this.
    cur_page = std::min(std::max(position, 1), maxPag);
    lastBtn->setActive(cur_page > 1);
    next_btn->setActive(cur_page < maxPag);
    jdRoot->child(0).get<Text>()->text = fmt::format("{}/{}", cur_page, maxPag);
    initPage(cur_level, pageAt(cur_page));
}

void HintViewer::initPage(int level, int page) {
    if (showPicture(level, page)) showText(level, page);
}

bool HintViewer::showPicture(int level, int page) {
    const SpriteRef picture = resources().sprite(fmt::format("help/{}/{}", level, page));
    // No error: the pictures are made by playing the game, which must therefore run without them.
    if (!picture) {
        log::warning("没有找到资源");
        return false;
    }
    item1->get<Image>()->sprite = picture;
    item1->show();
    return true;
}

void HintViewer::showText(int level, int page) {
    // The table writes a line break as a backslash followed by an n, which is turned into a real
    // one here.
    pageInfoText->text = replaced(readTipData::getInfo(level, page), "\\n", "\n");
}

}  // namespace sb
