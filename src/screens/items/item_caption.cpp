/*
 * Looks up the description of the selected item and writes it into the text child each time `show`
 * is called, either through `ItemCaption` or by its schema name.
 */
#include "core/game/collaborators.h"
#include "core/text/text_tables.h"
#include "engine/ui/text.h"
#include "scene_ops/items/item_moves.h"

namespace sb {

/// The description under an item's own viewer.
class EventItemShow final : public Component, public ItemCaption {
public:
    static void describe(Schema<EventItemShow>& schema) {
        schema.child("miaoshu", &EventItemShow::miaoshu);
        schema.method("show", &EventItemShow::show);
    }

    void show() override {
        const std::string item = selectedItem();
        // With no item selected the lookup is skipped and the previous description stays.
        if (!item.empty()) miaoshu->text = readItemData::getMiaoshuInfo(item);
    }

private:
    Handle<Text> miaoshu;
};
SB_COMPONENT(EventItemShow);

}  // namespace sb
