/*
 * Keeps hint pages, clues and collected ids in the preferences, where they outlast the level. Page
 * marks are also mirrored in `hasOverPage`, which setHaveOverPage must refill after `cur_level`
 * changes, since markPage updates it only for the level in play.
 */
#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "engine/storage/preferences.h"

namespace sb {

int GameManager::pageCountOf(int level) {
    // Level 1 is at index 0, so level 2 gives 31 and level 16 gives 55, while 0, 17 and the front
    // end's 122 give 0.
    static const List<int> counts{24, 31, 20, 20, 23, 27, 29, 29, 37, 30, 35, 22, 85, 47, 65, 55};
    return level >= 1 && level <= counts.size() ? counts[level - 1] : 0;
}

std::string GameManager::pageKey(int level, int page) {
    return fmt::format("PageOpOver{}_{}", level, page);
}

int GameManager::setHelpMaxPage(int level) {
    // A count of 0 leaves the former maximum standing: after level 3, the title screen still
    // reports 20.
    if (const int count = pageCountOf(level)) HelpMaxPage = count;
    return HelpMaxPage;
}

void GameManager::setHaveOverPage() {
    setHelpMaxPage(cur_level);
    hasOverPage.clear();
    for (int page = 1; page <= HelpMaxPage; ++page) {
        hasOverPage.push_back(prefs().getInt(pageKey(cur_level, page)) == 1);
    }
}

void GameManager::changeCurPage(int page) {
    markPage(cur_level, page);
}

void GameManager::markPage(int level, int page) {
    if (page < 1 || page > pageCountOf(level)) return log::error("level {} has no hint page {}", level, page);
    // The list describes the level in play only.
    List<bool>& done = GetInstance().hasOverPage;
    // Page 20 of level 3 sets index 19 here and the key "PageOpOver3_20" below. The index test
    // covers a list that is not filled yet.
    if (level == cur_level && done.hasIndex(page - 1)) done[page - 1] = true;
    const std::string key = pageKey(level, page);
    log::info("{}", key);
    prefs().setInt(key, 1);
}

void GameManager::SetbuyPageCount() {
    setHelpMaxPage(cur_level);
    buyPageCount.clear();
    for (int page = 1; page <= HelpMaxPage; ++page) buyPageCount.push_back(page);
    buyPageCountChange();
}

void GameManager::setEventIsOk(const std::string& clue) {
    // The clue's name is itself a preference key, so it must differ from other keys. The list
    // records which names deleteAllEvent has to cover.
    prefs().setString("allEvent", commaList::appended(prefs().getString("allEvent"), clue));
    prefs().setInt(clue, 1);
}

bool GameManager::GetEventIsOk(const std::string& clue) {
    return prefs().getInt(clue) != 0;
}

void GameManager::deleAllEvent() {
    commaList::deleteListedPreferences("allEvent");
}

bool GameManager::regestCLPKey(const std::string& collectible) {
    return commaList::registerInPreference("allclpItems", collectible);
}

bool GameManager::regestEndEventKey(const std::string& ending) {
    return commaList::registerInPreference("EndEventKey", ending);
}

bool GameManager::regestKey(const std::string& achievement) {
    return commaList::registerInPreference("CJManagerText", achievement);
}

}  // namespace sb
