/*
 * Reads names, pictures and vectors out of template data, with faults raised at the value that
 * caused them.
 */
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"

namespace sb {

std::string resourceNameOf(const Data& value) {
    const std::string& written = value.asText();
    if (!written.starts_with("./") && !written.starts_with("../")) return written;
    // In "rooms/hall.x" the name "../ui/bell" starts from [rooms], drops it at ".." and ends as
    // "ui/bell". The value must have its file set.
    List<std::string> steps = split(*value.file, '/');
    steps.pop_back();
    for (const std::string& step : split(written, '/')) {
        if (step == "..") {
            if (steps.empty()) value.reject(fmt::format("\"{}\" leads out of the assets", written));
            steps.pop_back();
        } else if (step != ".") {
            steps.push_back(step);
        }
    }
    return join(steps, "/");
}

SpriteRef spriteOf(const Data& value) {
    // Null is allowed and means no picture; a name that leads to none is a fault.
    if (value.isNull()) return nullptr;
    const std::string name = resourceNameOf(value);
    SpriteRef sprite = resources().sprite(name);
    if (!sprite) value.reject(fmt::format("there is no picture \"{}\"", name));
    return sprite;
}

Vec2 vectorOf(const Data& value) {
    if (!value.isList()) return {value.asFloat(), value.asFloat()};
    if (value.items.size() != 2) value.reject("expected [x, y]");
    return {value.items[0].asFloat(), value.items[1].asFloat()};
}

}  // namespace sb
