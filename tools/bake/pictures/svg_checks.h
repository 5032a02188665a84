#pragma once

#include <pugixml.hpp>

namespace sb::bake {

/// Throws for the faults over which the renderer would pass in silence, drawing nothing or something else.
void checkElement(pugi::xml_node element);

}  // namespace sb::bake
