#pragma once

#include "bake/pictures/svg_file.h"

namespace sb::bake {

/// SVG markup for some elements of a sheet, in their places, without the parts and lights inside them.
/// It holds the definitions that they use and nothing else, so it changes only when their picture does.
std::string drawingOf(const SvgFile& sheet, const std::vector<pugi::xml_node>& elements, const Props& props);

/// Throws if the element refers, however indirectly, to something unknown.
void checkReferences(const Element& element, const Props& props);

}  // namespace sb::bake
