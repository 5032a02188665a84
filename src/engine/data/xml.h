#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace sb {

/// An XML element or a run of text. Attributes, comments and blanks between elements are left out.
struct XmlNode {
    static constexpr int deepestNesting = 64;

    std::string name;  ///< Empty for text.
    std::string text;  ///< Empty for an element.
    List<XmlNode> children;

    /// The root element. Nothing if the text is not XML, nests too deeply or has a DTD, so no entity but
    /// XML's own is ever expanded.
    static std::optional<XmlNode> parse(std::string_view text);

    /// The first element of that name in document order, this one included, or null.
    const XmlNode* find(std::string_view elementName) const;
    /// All the text in and under this node.
    std::string innerText() const;
};

}  // namespace sb
