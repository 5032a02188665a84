#include "engine/data/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace sb {
namespace {

using Node = nlohmann::json;

const Node& nodeOf(const std::shared_ptr<const void>& pointer) {
    static const Node null;
    return pointer ? *static_cast<const Node*>(pointer.get()) : null;
}

bool nestsWithin(const Node& node, int levels) {
    if (!node.is_structured()) return true;
    if (levels == 0) return false;
    for (const Node& child : node) {
        if (!nestsWithin(child, levels - 1)) return false;
    }
    return true;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    // The library parses and frees without recursion, so the depth can be judged afterwards.
    auto root = std::make_shared<const Node>(Node::parse(text, nullptr, /*allow_exceptions=*/false));
    if (root->is_discarded() || !nestsWithin(*root, deepestNesting)) return std::nullopt;
    Json json;
    json.node_ = std::move(root);
    return json;
}

bool Json::isNull() const {
    return nodeOf(node_).is_null();
}

bool Json::isArray() const {
    return nodeOf(node_).is_array();
}

bool Json::isObject() const {
    return nodeOf(node_).is_object();
}

Json Json::operator[](std::string_view name) const {
    const Node& node = nodeOf(node_);
    Json member;
    if (const auto found = node.find(name); found != node.end()) member.node_ = {node_, &*found};
    return member;
}

int Json::size() const {
    return isArray() || isObject() ? static_cast<int>(nodeOf(node_).size()) : 0;
}

List<Json> Json::items() const {
    List<Json> items;
    if (!isArray()) return items;
    for (const Node& item : nodeOf(node_)) items.emplace_back().node_ = {node_, &item};
    return items;
}

std::string Json::text(std::string_view fallback) const {
    const Node& node = nodeOf(node_);
    if (node.is_string()) return node.get<std::string>();
    return node.is_number() || node.is_boolean() ? node.dump() : std::string(fallback);
}

int Json::integer(int fallback) const {
    const Node& node = nodeOf(node_);
    return node.is_boolean() ? node.get<bool>() : parseInt(text()).value_or(fallback);
}

}  // namespace sb
