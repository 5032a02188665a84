/*
 * Loads SVG files, checks them and indexes their ids. The SvgFile constructor parses the text and
 * then walks the tree once with scan, which fills the element list and the id table in document
 * order. Props joins the ids of many files into one table whose entries point back to the file
 * they came from. Every SvgFile therefore sits behind a unique_ptr, which keeps its address when
 * the vector grows.
 */
#include "bake/pictures/svg_file.h"

#include <algorithm>

#include "bake/pictures/drawing.h"
#include "bake/pictures/svg_checks.h"

namespace sb::bake {
namespace {

/// The renderer refuses what nests deeper than 256 elements, and a sheet's drawing stands two below its
/// root. Reading a file that nests far deeper would overflow the stack.
constexpr int deepestNesting = 250;

}  // namespace

SvgFile::SvgFile(Source source) : source_(std::move(source)) {
    // The line ends are collected before parsing, since even a parse error needs them to name its
    // line. load_buffer copies the text, so it need not outlive the constructor.
    const std::string text = readFile(source_.path);
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i) {
        if (text[i] == '\n') lineEnds_.push_back(i);
    }
    // Without parse_ws_pcdata a text node of white space alone, such as the space between two
    // tspans, would be dropped.
    const auto parsed =
        document_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) failAt(atOffset(parsed.offset), "{}", parsed.description());
    if (std::string_view(root().name()) != "svg") failAt(at(root()), "the outermost element is not <svg>");
    scan(root(), 1);
}

std::string SvgFile::atOffset(std::ptrdiff_t offset) const {
    const auto before = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin();
    return source_.at(static_cast<int>(before) + 1);
}

void SvgFile::scan(pugi::xml_node node, int depth) {
    // Tested before the children are visited, so this also bounds the recursion.
    if (depth > deepestNesting) failAt(at(node), "the elements nest more than {} deep", deepestNesting);
    try {
        checkElement(node);
    } catch (const Error& error) {
        failAt(at(node), "{}", error.what());
    }
    elements_.push_back(node);
    if (const auto id = node.attribute("id"); id && !ids_.emplace(id.value(), node).second) {
        // The failed emplace left the first holder of the id in place, so the lookup gives its
        // position.
        failAt(at(node), "the id \"{}\" is also used at {}", id.value(), at(ids_[id.value()]));
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) scan(child, depth + 1);
    }
}

std::vector<pugi::xml_node> SvgFile::marked(const char* attribute) const {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node node : elements_) {
        if (node.attribute(attribute)) found.push_back(node);
    }
    return found;
}

Props::Props(const std::vector<Path>& folders, Problems& problems) {
    for (const Path& folder : folders) {
        for (const Path& path : filesUnder(folder)) {
            if (path.extension() == ".svg") problems.guard(path.string(), [&] { add(path, problems); });
        }
    }
    // A fault in a prop shows now, not when a sheet first uses it.
    for (const auto& [id, prop] : ids_) {
        problems.guard(prop.file->at(prop.node), [&] { checkReferences(prop, *this); });
    }
}

void Props::add(const Path& path, Problems& problems) {
    // A file that fails to parse or check throws before it enters the list, so it adds no ids.
    const SvgFile& file = *files_.emplace_back(std::make_unique<SvgFile>(Source{path}));
    for (const auto& [id, node] : file.ids()) {
        // The first element with an id keeps it; each later one is noted as a problem and the loop
        // goes on.
        const auto [known, isNew] = ids_.try_emplace(id, &file, node);
        if (isNew) continue;
        problems.guard(file.at(node), [&] {
            fail("the id \"{}\" is also used at {}", id, known->second.file->at(known->second.node));
        });
    }
}

Element Props::find(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? Element{} : found->second;
}

}  // namespace sb::bake
