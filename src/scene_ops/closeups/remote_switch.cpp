/*
 * Looks up one operation by save key, level and scene when it starts, makes it the sole entry in
 * its own list of objects to open or close, and then calls OtherCheck.
 */
#include "core/level/level_manager.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Opens or closes an operation in another panel when it starts.
class changeOtherOP final : public baseGuizi {
public:
    static void describe(Schema<changeOtherOP>& schema) {
        schema.field("opKey", &changeOtherOP::opKey);
        schema.field("level", &changeOtherOP::level);
        schema.field("scene", &changeOtherOP::scene);
        schema.field("isOpen", &changeOtherOP::isOpen);
    }

private:
    void onStart() override {
        if (level == 0) level = LevelInGame;
        if (scene == 0) scene = sceneInGame;
        // Key "box" with level 2 and scene 3 is looked up as "box|2,3", so zeros must be replaced
        // first.
        const auto target =
            gameSceneManager::instance->FindGlobalOP(fmt::format("{}|{},{}", opKey, level, scene));
        if (!target) return log::info("没有该操作");
        (isOpen ? 完成后要打开的物体列表 : 完成后要关闭的物体列表) = {target};
        OtherCheck();
    }

    std::string opKey;  ///< The other operation's save key.
    int level = 0;
    int scene = 0;
    bool isOpen = false;
};

}  // namespace

SB_COMPONENT(changeOtherOP);

}  // namespace sb
