#include "core/save/comma_list.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation.h"

namespace sb {

/// Completes at once, and opens one list of objects if a collectible has been found and another if not.
class judgeHasCLPItem final : public baseGuizi {
public:
    static void describe(Schema<judgeHasCLPItem>& schema) {
        schema.field("clpName", &judgeHasCLPItem::clpName);
        schema.field("没有的时候激活", &judgeHasCLPItem::没有的时候激活);
        schema.field("有的时候激活", &judgeHasCLPItem::有的时候激活);
    }

private:
    void onStart() override {
        const bool found = commaList::has(prefs().getString("allclpItems"), clpName);
        完成后要打开的物体列表 = found ? 有的时候激活 : 没有的时候激活;
        onOpen();
    }

    std::string clpName;
    List<Handle<Object>> 没有的时候激活;  ///< To open while it is missing.
    List<Handle<Object>> 有的时候激活;    ///< To open once it is found.
};
SB_COMPONENT(judgeHasCLPItem);

/// Completes when it starts, and registers nothing.
class AddCLP final : public baseGuizi {
public:
    static void describe(Schema<AddCLP>& schema) { schema.field("itemName", &AddCLP::itemName); }

private:
    void onStart() override { onOpen(); }

    std::string itemName;  ///< Has no effect.
};
SB_COMPONENT(AddCLP);

}  // namespace sb
