#pragma once

#include "scene_ops/operation.h"

namespace sb {

/// An operation that the player uses the selected item on: what puts and slots have in common.
class ItemOperation : public baseGuizi {
public:
    static void describe(Schema<ItemOperation>& schema);

    Signal<> clickEvent;   ///< A tap came with no item or a wrong one.
    Signal<> cantOPEvent;  ///< The right item came before the prerequisites held.
    /// Shown with `cantOPEvent`, so that the player learns why the item was refused.
    Handle<Object> cantOPOBJ;

protected:
    /// Tests the prerequisites, and raises `cantOPEvent` when they fail.
    bool prerequisitesAllow();

    Handle<Object> itemRoot;  ///< Holds the pictures.
    bool 不销毁道具 = false;  ///< A put does not consume the item.
    bool animPut = false;     ///< The picture pops in.
    bool isOver = false;      ///< Completed in this life of the object; not saved.
};

}  // namespace sb
