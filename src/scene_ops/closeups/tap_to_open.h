#pragma once

#include "scene_ops/operation.h"

namespace sb {

/// An operation that a tap on its child "click" completes, once its prerequisites hold.
class open_guizi final : public baseGuizi {
public:
    static void describe(Schema<open_guizi>& schema);

    /// Acts only for the child "click".
    void Click(Object& tapped);
    void openGuizi();
    /// A tap on `button` is on its way, after a pause that the game may be closed in: if it is the hot-spot,
    /// the operation is saved as under way, and completes when it starts again.
    void tapComing(const Object& button);

private:
    void onStart() override;

    bool heidByClickBtn = false;       ///< Hide the hot-spot after a successful tap.
    bool isBtnClick = false;           ///< The hot-spot is a button.
    Handle<Object> noNothingToPutOBJ;  ///< Shown when the tap comes too early.
    Handle<Object> clickBtn;
};

}  // namespace sb
