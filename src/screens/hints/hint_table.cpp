/*
 * Sorts the rows of the config table into one set of pages per level, which `getInfo` then
 * searches by level and page.
 */
#include "screens/hints/hint_table.h"

#include "core/text/text_tables.h"

namespace sb {

SB_COMPONENT(readTipData);

void readTipData::onStart() {
    instance = this;
    // The map is static, so a later component finds it filled and just takes over `instance`.
    if (!langhuageDire.empty()) return;
    const TextTable noPages("美国", TextTable::Winner::LastRow, TextTable::noSuchPage);
    for (const Json& row : tableRows("Data/config", "国家")) {
        // The empty table is copied in for a new GameID only; later rows join the pages already
        // there.
        TextTable& pages = langhuageDire.try_emplace(row["GameID"].text(), noPages).first->second;
        pages.add(row["Page"].text(), row, {row["info"].text()});
    }
}

std::string readTipData::getInfo(int level, int page) {
    const auto pages = langhuageDire.find(std::to_string(level));
    if (pages != langhuageDire.end()) return pages->second.text(page);
    log::error("{}{}", TextTable::noSuchTip, level);
    return {};
}

}  // namespace sb
