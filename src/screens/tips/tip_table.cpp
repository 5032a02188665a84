/*
 * Fills the shared tip table when the first instance starts; later instances find it filled and
 * skip the loading.
 */
#include "screens/tips/tip_table.h"

#include "core/text/text_tables.h"

namespace sb {

SB_COMPONENT(GameTIshi);

void GameTIshi::onStart() {
    instance = this;
    if (!langhuageDire.empty()) return;
    for (const Json& row : tableRows("Data/GameTip", "国家")) {
        langhuageDire.add(row["talkID"].text(), row, {row["info"].text()});
    }
}

}  // namespace sb
