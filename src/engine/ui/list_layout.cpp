/*
 * Places the shown children of an object in a row, a column or a grid. The layouts that are
 * enabled keep themselves in one shared list, which `arrangeAll` goes through. Each pass first
 * settles the children's sizes, then lays out cells from a corner at zero, and last turns the cell
 * centres into positions, since the margins depend on the size of the finished block.
 */
#include "engine/ui/list_layout.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace sb {
namespace {

List<Handle<ListLayout>> runningLayouts;

Vec2 larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

List<std::string> enumNames(ListLayout::Kind) {
    return {"Row", "Column", "Grid"};
}

void ListLayout::describe(Schema<ListLayout>& schema) {
    schema.field("kind", &ListLayout::kind);
    schema.field("spacing", &ListLayout::spacing);
    schema.field("padding", &ListLayout::padding);
    schema.field("columns", &ListLayout::columns);
    schema.field("centred", &ListLayout::centred);
    schema.field("fit", &ListLayout::fit);
    schema.field("fitTexts", &ListLayout::fitTexts);
}

void ListLayout::onEnable() {
    runningLayouts.push_back(this);
}

void ListLayout::onDisable() {
    runningLayouts.remove(this);
}

void ListLayout::arrangeAll() {
    for (ListLayout& layout : runningLayouts) guarded(layout, [&] { layout.arrange(); });
}

List<Object*> ListLayout::measuredChildren() const {
    List<Object*> shown;
    for (const auto& child : object().ownedChildren()) {
        if (!child->active()) continue;
        if (const Text* text = fitTexts ? child->as<Text>() : nullptr)
            child->size.y = text->preferredHeight();
        // An inner layout with `fit` changes the child's size, so it has to run before the caller
        // reads that size.
        if (auto* inner = child->as<ListLayout>(); inner && inner->enabled()) inner->arrange();
        shown.push_back(child.get());
    }
    return shown;
}

void ListLayout::arrange() {
    const List<Object*> items = measuredChildren();
    Object& self = object();
    Vec2 largest;
    for (const Object* item : items) largest = larger(largest, item->size);

    int perRow = kind == Kind::Row ? items.size() : kind == Kind::Column ? 1 : columns;
    if (kind == Kind::Grid && columns <= 0 && largest.x + spacing.x > 0) {
        // One spacing is added to the width because the last cell has none after it: width 320,
        // padding 10, spacing 10 and cells of 90 give 310 / 100, so 3 columns.
        perRow = static_cast<int>((self.size.x - 2 * padding.x + spacing.x) / (largest.x + spacing.x));
    }
    // An object narrower than one cell gives 0 here, and the modulo below would divide by it.
    perRow = std::max(perRow, 1);

    // The middle of each cell, measured right and down from the block's top left corner.
    List<Vec2> centres;
    Vec2 corner;
    Vec2 block;
    for (const Object* item : items) {
        const Vec2 cell{kind == Kind::Row ? item->size.x : largest.x,
                        kind == Kind::Column ? item->size.y : largest.y};
        centres.push_back(corner + cell / 2);
        // Taken before the corner moves on, so the block has no spacing after its last cell.
        block = larger(block, corner + cell);
        corner.x += cell.x + spacing.x;
        if (centres.size() % perRow == 0) corner = {0, corner.y + cell.y + spacing.y};
    }

    if (fit && kind == Kind::Row) self.size.x = block.x + 2 * padding.x;
    if (fit && kind != Kind::Row) self.size.y = block.y + 2 * padding.y;
    // Read after `fit` has set the size. It is negative for a block larger than the object, which
    // then sticks out equally on both sides.
    const Vec2 spare = (self.size - block) / 2;
    const Vec2 margin{centred || kind == Kind::Column ? spare.x : padding.x,
                      centred || kind == Kind::Row ? spare.y : padding.y};
    const Vec2 topLeft{self.rect().min.x, self.rect().max.y};
    for (int i = 0; i < items.size(); ++i) {
        // Cells are measured downwards but y grows upwards, hence the flip. Subtracting the centre
        // of the item's own rectangle puts its middle, not its pivot, on the cell.
        items[i]->position = topLeft + (margin + centres[i]) * Vec2{1, -1} - items[i]->rect().centre();
    }
}

SB_COMPONENT(ListLayout);

}  // namespace sb
