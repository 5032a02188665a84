#include "bake/pictures/drawing.h"

#include <set>

#include "engine/base/strings.h"

namespace sb::bake {
namespace {

using Words = std::set<std::string_view>;

/// What `url(#id)` can mean.
const Words servers{"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "marker", "filter"};
const Words unpainted{"defs", "symbol", "title", "desc"};
/// The renderer sets the frame itself.
const Words frameAttributes{"viewBox", "width", "height", "x", "y", "preserveAspectRatio", "version"};
/// The most references that may lead one to another: far more than art needs, and few enough to follow
/// without running out of stack.
constexpr int longestChain = 50;

std::string escaped(std::string_view text) {
    if (text.find_first_of("&<\"") == text.npos) return std::string(text);
    return replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

bool encloses(pugi::xml_node outer, pugi::xml_node inner) {
    while (inner && inner != outer) inner = inner.parent();
    return inner;
}

/// Writes elements as markup, following their references. Ids are given anew, so that those of a sheet
/// and those inside a prop never meet.
class Writer {
public:
    explicit Writer(const Props& props) : props_(props) {}

    /// Inside bare copies of its ancestors, whose transforms and styles it takes on.
    std::string inPlace(const Element& element) {
        std::string markup = write(element, false);
        for (auto up = element.node.parent(); up.type() == pugi::node_element; up = up.parent()) {
            markup = wrap({element.file, up}, markup);
        }
        return markup;
    }

    /// The new id of a definition, which is written on first use.
    std::string define(const Element& element) {
        if (const auto known = ids_.find(element.node); known != ids_.end()) return known->second;
        if (!open_.insert(element.node).second) failAt(element.file->at(element.node), "refers to itself");
        // Those opened and not yet written are the chain of references that leads here.
        if (open_.size() - ids_.size() > longestChain) {
            failAt(element.file->at(element.node), "lies at the end of more than {} references",
                   longestChain);
        }
        std::string markup = write(element, true);
        const std::string id = fmt::format("d{}", ids_.size());
        definitions_ += markup.insert(markup.find_first_of(" >"), " id=\"" + id + "\"");
        return ids_[element.node] = id;
    }

    const std::string& definitions() const { return definitions_; }

private:
    std::string write(const Element& element, bool withParts) {
        const std::string_view tag = element.node.name();
        std::string content;
        for (const pugi::xml_node child : element.node.children()) {
            if (child.type() != pugi::node_element) {
                if (tag == "text" || tag == "tspan") content += escaped(child.value());
            } else if (!servers.contains(child.name()) && !unpainted.contains(child.name()) &&
                       (withParts || !(child.attribute("data-part") || child.attribute("data-light")))) {
                content += write({element.file, child}, withParts);
            }
        }
        return wrap(element, content);
    }

    std::string wrap(const Element& element, const std::string& content) {
        const bool isRoot = element.node == element.file->root();
        const std::string_view tag = isRoot ? "g" : element.node.name();
        std::string attributes;
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "id" || name.starts_with("data-") || name.starts_with("xmlns")) continue;
            if (isRoot && frameAttributes.contains(name)) continue;
            if (name == "href" || name == "xlink:href") {
                attributes += fmt::format(" href=\"#{}\"", follow(element, attribute.value(), tag != "use"));
            } else {
                attributes +=
                    fmt::format(" {}=\"{}\"", name, escaped(withNewUrls(element, attribute.value())));
            }
        }
        return fmt::format("<{0}{1}>{2}</{0}>", tag, attributes, content);
    }

    std::string withNewUrls(const Element& element, std::string value) {
        for (size_t at = value.find("url("); at != value.npos; at = value.find("url(", at)) {
            at += 4;
            const std::string target = value.substr(at, value.find(')', at) - at);
            const std::string bare = replaced(replaced(target, "'", ""), "\"", "");
            value.replace(at, target.size(), "#" + follow(element, trimmed(bare), true));
        }
        return value;
    }

    std::string follow(const Element& from, std::string_view reference, bool wantsServer) {
        if (!reference.starts_with('#')) failAt(from.file->at(from.node), "\"{}\" is not an #id", reference);
        const std::string id(reference.substr(1));
        // A part is often named after the prop or the material that it is drawn with.
        const auto fits = [&](pugi::xml_node node) {
            return node && servers.contains(node.name()) == wantsServer && !encloses(node, from.node);
        };
        const auto own = from.file->ids().find(id);
        const Element prop = props_.find(id);
        const bool isOwn = own != from.file->ids().end() && fits(own->second);
        if (fits(prop.node) && (!isOwn || own->second.attribute("data-part"))) return define(prop);
        if (isOwn) return define({from.file, own->second});
        failAt(from.file->at(from.node), "no {} has the id \"{}\"",
               wantsServer ? "gradient, pattern, filter, clip or mask" : "shape or prop", id);
    }

    const Props& props_;
    std::map<pugi::xml_node, std::string> ids_;
    std::set<pugi::xml_node> open_;
    std::string definitions_;
};

}  // namespace

std::string drawingOf(const SvgFile& sheet, const std::vector<pugi::xml_node>& elements, const Props& props) {
    Writer writer(props);
    std::string body;
    for (const pugi::xml_node node : elements) body += writer.inPlace({&sheet, node});
    return body.empty() ? body : "<defs>" + writer.definitions() + "</defs>" + body;
}

void checkReferences(const Element& element, const Props& props) {
    Writer(props).define(element);
}

}  // namespace sb::bake
