#pragma once

#include <string>

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace sb {

class Image;

// What a node shows. A node without the component is an `Error`.
Image& imageOf(const Object& node);
SpriteRef& spriteOf(const Object& node);
std::string& textOf(const Object& node);

/// What `read` gives for each of the objects, in their order.
template <class Read>
auto readEach(const List<Handle<Object>>& objects, Read read) {
    List<std::remove_cvref_t<std::invoke_result_t<Read, const Object&>>> values;
    for (const Object& object : objects) values.push_back(read(object));
    return values;
}

/// Lays a copy of the node, which takes no taps, over it as a child.
Object& addCopyAsChild(Object& node, std::string name, Vec2 position);

/// A value for each of some objects.
template <class Value>
class NodeTable {
public:
    bool has(const Object& node) const { return nodes_.contains(node); }

    void set(Handle<Object> node, Value value) {
        if (!has(node)) {
            nodes_.push_back(node);
            values_.emplace_back();
        }
        values_[nodes_.indexOf(node)] = std::move(value);
    }

    const Value& at(const Object& node) const {
        if (!has(node)) fail("{} is not in the mini-game's table", node.path());
        return values_[nodes_.indexOf(node)];
    }

private:
    List<Handle<Object>> nodes_;
    List<Value> values_;
};

}  // namespace sb
