/*
 * Finds components by comparing the name of their type with a given text. One search collects the
 * matches below an object, and the other stops at the first match on the stage.
 */
#include "playtest/game/inspect.h"

#include "engine/scene/world.h"

namespace sb {
namespace {

// Goes depth first, an object's own components before its children. An inactive object ends the
// search of its whole branch.
Component* firstShown(const Object& object, std::string_view className) {
    if (!object.active()) return nullptr;
    for (const auto& component : object.ownedComponents()) {
        if (component->type().name() == className) return component.get();
    }
    for (const auto& child : object.ownedChildren()) {
        if (Component* found = firstShown(*child, className)) return found;
    }
    return nullptr;
}

}  // namespace

List<Handle<Component>> componentsOfClass(const Object& top, std::string_view className) {
    List<Handle<Component>> found = top.getAllBelow<Component>();
    found.removeIf([&](const Component& component) { return component.type().name() != className; });
    return found;
}

Handle<Component> shownComponent(std::string_view className) {
    return firstShown(world().stage(), className);
}

}  // namespace sb
