#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "core/util.h"
#include "engine/storage/preferences.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/operation.h"
#include "screens/gallery.h"

namespace sb {
namespace {

constexpr const char* reachedKey = "EndEventKey";
/// The same list as it stood when the gallery was last opened.
constexpr const char* lookedAtKey = "Look_EndEventKey";

}  // namespace

/// Registers an ending and completes.
class AddEndEventImage final : public baseGuizi {
public:
    static void describe(Schema<AddEndEventImage>& schema) {
        schema.field("eventName", &AddEndEventImage::eventName);
    }

private:
    void onStart() override {
        GameManager::regestEndEventKey(eventName);
        onOpen();
    }

    std::string eventName;
};
SB_COMPONENT(AddEndEventImage);

/// Completes when it starts, if an ending has been reached since the gallery was last opened.
class checkHasNewInfo final : public baseGuizi {
    void onStart() override {
        if (prefs().getString(reachedKey) != prefs().getString(lookedAtKey)) OtherCheck();
    }
};
SB_COMPONENT(checkHasNewInfo);

/// The gallery of the endings that have been reached.
class endPanel final : public Gallery {
public:
    static void describe(Schema<endPanel>& schema) {
        schema.field("itemRoot", &endPanel::itemRoot);
        schema.method("init", &endPanel::init);
    }

    void init() {
        prefs().setString(lookedAtKey, prefs().getString(reachedKey));
        for (const std::string& ending : commaList::entriesOfPreference(reachedKey)) {
            Util::SetActive(childNamed(itemRoot, ending), true);
        }
    }

private:
    void onStart() override {
        bindClose();
        init();
    }

    Handle<Object> itemRoot;  ///< One hidden picture for each ending, named after its key.
};
SB_COMPONENT(endPanel);

}  // namespace sb
