/*
 * Parses XML with pugixml and copies the result into a tree of its own, which outlives the
 * parser's document; searching and gathering text then walk that tree depth first.
 */
#include "engine/data/xml.h"

#include <pugixml.hpp>

namespace sb {
namespace {

/// False if the tree has more levels than are left.
bool copy(const pugi::xml_node& from, XmlNode& to, int levels) {
    // Text may sit one level below the deepest element: from 64 levels, the 64th nested element
    // gets 1 and its text 0, while a 65th element gets 0 and is refused.
    if (levels == 0 && from.type() == pugi::node_element) return false;
    to.name = from.name();
    to.text = from.value();
    for (const pugi::xml_node& child : from) {
        if (!copy(child, to.children.emplace_back(), levels - 1)) return false;
    }
    return true;
}

}  // namespace

std::optional<XmlNode> XmlNode::parse(std::string_view text) {
    pugi::xml_document document;
    // Without `parse_doctype` the parser would skip a DTD silently, and the check below could not
    // see it.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype)) {
        return std::nullopt;
    }
    // A DTD would be a node beside the root.
    if (document.first_child() != document.last_child()) return std::nullopt;
    XmlNode root;
    if (!copy(document.document_element(), root, deepestNesting)) return std::nullopt;
    return root;
}

const XmlNode* XmlNode::find(std::string_view elementName) const {
    if (name == elementName) return this;
    for (const XmlNode& child : children) {
        if (const XmlNode* found = child.find(elementName)) return found;
    }
    return nullptr;
}

std::string XmlNode::innerText() const {
    std::string all = text;
    for (const XmlNode& child : children) all += child.innerText();
    return all;
}

}  // namespace sb
