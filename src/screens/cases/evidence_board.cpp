#include <algorithm>
#include <utility>

#include "core/hud/hud.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/framework/families.h"

namespace sb {

/// Shows the items of the inventory bar on the evidence board, each on the first child of a node.
class ProofPanelLoadItem final : public MiniGameSetUp {
public:
    void check(ContentReport& report) const override {
        for (const Object& node : controller().Nodes) {
            report.require(node.childCount() > 0 && node.child(0).get<Image>(),
                           "the first child of \"" + node.name + "\" needs an Image");
        }
    }

    void SetUp() override {
        // The bar may have grown shorter since the last time.
        for (const Blank& blank : std::exchange(blanks, {})) show(blank.picture, blank.sprite, blank.alpha);

        const List<std::string>& items = uiManager::instance->itemListName;
        const List<Handle<Object>>& nodes = controller().Nodes;
        for (int i = 0; i < std::min(items.size(), nodes.size()); ++i) {
            Image& picture = imageOf(nodes[i]->child(0));
            blanks.push_back({picture, picture.sprite, picture.color.a});
            show(picture, resources().sprite("item1/" + items[i]), 1);
        }
    }

private:
    /// How a picture looked before it was given an item.
    struct Blank {
        Handle<Image> picture;
        SpriteRef sprite;
        float alpha;
    };

    static void show(Image& picture, SpriteRef sprite, float alpha) {
        picture.sprite = std::move(sprite);
        tween::fade(picture, alpha, 0);
    }

    List<Blank> blanks;
};

SB_COMPONENT(ProofPanelLoadItem);

}  // namespace sb
