#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

/// Remembers how far a wide view is scrolled, from one visit to the next. A stored 0 counts as nothing.
class ScrollKeeper : public Component {
public:
    static void describe(Schema<ScrollKeeper>& schema);
    void check(ContentReport& report) const override;

    void setPos(float targetPos) { Content->position.x = targetPos; }
    /// Makes the running level's keepers leave what is now stored under that key as it is.
    static void giveUp(const std::string& storedUnder);

protected:
    virtual std::string makeKey() const = 0;
    virtual void OnValueChange() {}

    Handle<Object> Content;
    float layer1_width = 0;

private:
    void onStart() override;
    void onDestroy() override;

    float startPosX = 0;
    std::string key;  ///< Made at the start, as the next level is already current when this one ends.
};

/// The keeper of one view of one level.
class MoveMap final : public ScrollKeeper {
public:
    static std::string keyOf(const std::string& view);

private:
    std::string makeKey() const override { return keyOf(object().name); }
};

}  // namespace sb
