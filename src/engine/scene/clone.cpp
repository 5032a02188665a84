/*
 * Makes a separate copy of an object with its components and children. The first pass notes in
 * `copies_` which copy belongs to which original; the second has `copyFields` ask `of` for these,
 * with the cloner itself as the `Counterparts`.
 */
#include <unordered_map>

#include "engine/scene/component.h"

namespace sb {

/// Copies a tree in two passes, so that a field can refer to something that comes later in it.
class Cloner final : public Counterparts {
public:
    std::unique_ptr<Object> copy(const Object& source) {
        std::unique_ptr<Object> root = copyStructure(source);
        for (const auto& [from, to] : components_) from->type().copyFields(*from, *to, *this);
        return root;
    }

    Entity* of(Entity* original) const override {
        const auto found = copies_.find(original);
        // Something outside the copied tree has no twin, so the copy refers to the same thing;
        // null comes back as null.
        return found == copies_.end() ? original : found->second;
    }

private:
    std::unique_ptr<Object> copyStructure(const Object& source) {
        auto object = std::make_unique<Object>(source.name);
        object->tag = source.tag;
        object->position = source.position;
        object->scale = source.scale;
        object->angle = source.angle;
        object->size = source.size;
        object->pivot = source.pivot;
        object->active_ = source.active_;
        copies_[&source] = object.get();
        for (const auto& component : source.components_) {
            // A new component from its type: life and removal start afresh, and of the flags
            // `enabled_` is carried over.
            Component& twin = object->attach(component->type().create());
            twin.enabled_ = component->enabled_;
            copies_[component.get()] = &twin;
            components_.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.children_) object->attach(copyStructure(*child));
        return object;
    }

    std::unordered_map<const Entity*, Entity*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

std::unique_ptr<Object> Object::clone() const {
    return Cloner().copy(*this);
}

}  // namespace sb
