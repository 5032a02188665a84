#include "engine/scene/handle.h"

#include <vector>

#include "engine/base/error.h"

namespace sb {
namespace {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{1};  // Slot 0 stays empty: it is what a default handle points at.
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that static handles can be read at any time.
Table& table() {
    static Table* const instance = new Table;
    return *instance;
}

}  // namespace

Entity::Entity() {
    auto& [slots, free] = table();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    id_ = {free.back(), slots[free.back()].generation};
    free.pop_back();
    slots[id_.slot].entity = this;
}

Entity::~Entity() {
    retire();
}

void Entity::retire() {
    if (!alive_) return;
    alive_ = false;
    table().slots[id_.slot] = {nullptr, id_.generation + 1};
    table().free.push_back(id_.slot);
}

Entity* Entity::lookUp(Id id) {
    const Slot& slot = table().slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

void failEmptyHandle() {
    fail("an empty handle was used");
}

}  // namespace sb
