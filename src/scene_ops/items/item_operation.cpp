/*
 * Binds the settings that item operations share and tests their prerequisites, telling the player
 * when they fail.
 */
#include "scene_ops/items/item_operation.h"

namespace sb {

SB_COMPONENT_BASE(ItemOperation);

void ItemOperation::describe(Schema<ItemOperation>& schema) {
    schema.optionalChild("itemRoot", &ItemOperation::itemRoot);
    schema.field("不销毁道具", &ItemOperation::不销毁道具);
    schema.field("animPut", &ItemOperation::animPut);
    schema.field("isOver", &ItemOperation::isOver);
    schema.field("cantOPOBJ", &ItemOperation::cantOPOBJ);
}

// Call it once the item is known to fit, because a refusal is visible.
bool ItemOperation::prerequisitesAllow() {
    if (GetCanOp()) return true;
    cantOPEvent();
    if (cantOPOBJ) cantOPOBJ->show();
    return false;
}

}  // namespace sb
