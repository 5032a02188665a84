/*
 * Tests one SVG element at a time against fixed word lists and small parsers. checkElement looks
 * at the tag, then sends each attribute, and each declaration inside a style attribute, to
 * checkProperty, which picks the tests by name. The path parsers eat their text from the front, so
 * what is left in the view is what remains to be read. The first fault throws without a position,
 * which SvgFile::scan adds.
 */
#include "bake/pictures/svg_checks.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

using Words = std::set<std::string_view>;

// clang-format off
const Words elements{
    "svg", "g", "defs", "symbol", "use", "title", "desc", "text", "tspan",
    "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
    "linearGradient", "radialGradient", "stop", "pattern", "clipPath", "mask", "marker", "filter",
    "feBlend", "feColorMatrix", "feComponentTransfer", "feFuncR", "feFuncG", "feFuncB", "feFuncA",
    "feComposite", "feConvolveMatrix", "feDiffuseLighting", "feSpecularLighting", "feDistantLight",
    "fePointLight", "feSpotLight", "feDisplacementMap", "feDropShadow", "feFlood", "feGaussianBlur",
    "feMerge", "feMergeNode", "feMorphology", "feOffset", "feTile", "feTurbulence"};
// clang-format on
const Words marks{"data-part", "data-light", "data-unlit", "data-slice", "data-tiles", "data-as"};
const Words families{"DejaVu Serif",      "DejaVu Sans",      "DejaVu Sans Mono", "Noto Serif CJK SC",
                     "Noto Serif CJK JP", "Noto Sans CJK SC", "Noto Sans CJK JP"};
const Words colours{"fill", "stroke", "color", "stop-color", "flood-color", "lighting-color"};
// Sizes that must not be negative; x and y are absent because they may be.
const Words extents{"width", "height", "r", "rx", "ry"};

void skipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

bool takeNumber(std::string_view& text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(end - text.data());
    return error == std::errc() && std::isfinite(value);
}

// The flags of an arc may stand without separators: in "0110" they are 0 and 1, and 10 is the next
// coordinate. takeNumber would swallow all four digits as one number.
bool takeFlag(std::string_view& text) {
    if (!text.starts_with('0') && !text.starts_with('1')) return false;
    text.remove_prefix(1);
    return true;
}

void checkPath(std::string_view data) {
    constexpr std::string_view commands = "mlhvcsqtaz";
    // Runs parallel to `commands`: "h" is at index 2 and takes 1 argument, "a" is at index 8 and
    // takes 7.
    constexpr int argumentCounts[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
    size_t command = commands.npos;
    for (skipSeparators(data); !data.empty(); skipSeparators(data)) {
        const std::string_view here = data.substr(0, 30);
        const size_t letter = commands.find(static_cast<char>(data.front() | 0x20));
        // A path must open with a move, and later arguments without a letter repeat the last
        // command: "M0 0 10 10" is read as two rounds of "m".
        bool sound = command != commands.npos || letter == 0;
        if (letter != commands.npos) {
            command = letter;
            data.remove_prefix(1);
        } else {
            // "z" takes no arguments, so a number after it would never be consumed and the loop
            // would not end.
            sound = sound && argumentCounts[command] > 0;
        }
        for (int i = 0; sound && i < argumentCounts[command]; ++i) {
            skipSeparators(data);
            sound = commands[command] == 'a' && (i == 3 || i == 4) ? takeFlag(data) : takeNumber(data);
        }
        if (!sound) fail("the path is broken at \"{}\"", here);
    }
}

// Colour names and references such as url(#a) pass; only hex notation is tested. "#12345" fails
// because five digits fit none of the allowed lengths.
void checkColour(std::string_view value) {
    if (!value.starts_with('#')) return;
    const size_t digits = value.size() - 1;
    if (value.find_first_not_of("0123456789abcdefABCDEF", 1) != value.npos ||
        (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        fail("\"{}\" is not a colour", value);
    }
}

void checkProperty(std::string_view name, std::string_view value) {
    if (contains(value, "var(")) fail("var() is not supported");
    if (name == "d") checkPath(value);
    if (colours.contains(name)) checkColour(value);
    if (extents.contains(name) && value.starts_with('-')) fail("{} is negative", name);
    if (name.starts_with("data-") && !marks.contains(name)) fail("unknown attribute {}", name);
    if (name == "font") fail("write font-family and font-size in place of font");
    if (name == "font-family") {
        // Only the first family of the list has to be known; the fallbacks after it are not
        // tested.
        const std::string first = replaced(replaced(split(value, ',')[0], "'", ""), "\"", "");
        if (!families.contains(trimmed(first))) fail("unknown font family \"{}\"; see docs/assets.md", first);
    }
}

}  // namespace

void checkElement(pugi::xml_node element) {
    if (!elements.contains(element.name())) fail("<{}> is not supported", element.name());
    Words seen;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // pugixml keeps both copies of a repeated attribute, and a lookup by name finds just the
        // first.
        if (!seen.insert(name).second) fail("{} is given twice", name);
        checkProperty(name, trimmed(attribute.value()));
        if (name != "style") continue;
        for (const std::string& declaration : split(attribute.value(), ';')) {
            const List<std::string> sides = split(declaration, ':');
            // The piece after a closing semicolon has no colon and is passed over.
            if (sides.size() == 2) checkProperty(trimmed(sides[0]), trimmed(sides[1]));
        }
    }
}

}  // namespace sb::bake
