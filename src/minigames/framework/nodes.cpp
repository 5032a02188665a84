/*
 * Finds the image or text that a node shows, naming the node's path in the error, and builds
 * overlay copies.
 */
#include "minigames/framework/nodes.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sb {

Image& imageOf(const Object& node) {
    const Handle<Image> image = node.get<Image>();
    if (!image) fail("{} has no Image", node.path());
    return image;
}

SpriteRef& spriteOf(const Object& node) {
    return imageOf(node).sprite;
}

std::string& textOf(const Object& node) {
    const Handle<Text> text = node.get<Text>();
    if (!text) fail("{} has no Text", node.path());
    return text->text;
}

Object& addCopyAsChild(Object& node, std::string name, Vec2 position) {
    std::unique_ptr<Object> copy = node.clone();
    copy->name = std::move(name);
    copy->position = position;
    // Otherwise the copy would catch the taps meant for the node beneath it.
    imageOf(*copy).hit = false;
    return node.adopt(std::move(copy));
}

}  // namespace sb
