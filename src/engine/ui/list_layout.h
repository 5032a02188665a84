#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Lines up the shown children by their sizes, from the top left of the object.
class ListLayout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    static void describe(Schema<ListLayout>& schema);

    Kind kind = Kind::Column;
    Vec2 spacing;
    Vec2 padding;           ///< On both sides.
    int columns = 0;        ///< Of a grid; 0 for as many as fit.
    bool centred = false;   ///< The whole block sits in the middle. A row or column is always centred across.
    bool fit = false;       ///< The object takes the width of a row, or the height of a column or grid.
    bool fitTexts = false;  ///< A child with a `Text` first takes the height of its words.

    /// Done at the end of every frame; call it to read the places sooner.
    void arrange();
    /// For the engine.
    static void arrangeAll();

private:
    void onEnable() override;
    void onDisable() override;

    List<Object*> measuredChildren() const;
};

List<std::string> enumNames(ListLayout::Kind);

}  // namespace sb
