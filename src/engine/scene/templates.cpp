/*
 * Builds object trees from named templates and keeps one prototype for each name it has built.
 * Every build, the first included, hands out a clone and leaves the prototype in the map. An
 * unknown name gives null from `build`, which `instantiate` turns into an empty handle.
 */
#include "engine/scene/templates.h"

#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace sb {

bool Templates::has(const std::string& name) const {
    return resources().has(ResourceKind::Template, name);
}

Handle<Object> Templates::instantiate(const std::string& name, Handle<Object> parent) {
    std::unique_ptr<Object> copy = build(name);
    if (!copy) return {};
    return (parent ? *parent : world().stage()).adopt(std::move(copy));
}

std::unique_ptr<Object> Templates::build(const std::string& name) {
    auto known = prototypes_.find(name);
    if (known == prototypes_.end()) {
        if (!has(name)) return nullptr;
        Blueprint blueprint = expandTemplate(name);
        // "ui/button" becomes "button"; without a slash `rfind` gives `npos`, which wraps to 0
        // when 1 is added and so keeps the whole name.
        if (blueprint.name.empty()) blueprint.name = name.substr(name.rfind('/') + 1);
        known = prototypes_.emplace(name, buildObjects(blueprint)).first;
    }
    return known->second->clone();
}

bool Templates::isPartial(const std::string& name) const {
    const auto source = resources().templateSource(name);
    if (!source) return false;
    const Data data = Data::parse(source->text, source->file);
    return data.member("partial") && data.member("partial")->asBool();
}

void Templates::freeUnused() {
    // Goes first, so that prototypes no longer hold on to pictures when the resources are gone
    // through.
    prototypes_.clear();
    resources().freeUnused();
}

void readField(const FieldSource& source, TemplateName& value) {
    value.name = source.resourceName();
    if (!source.isNull() && !templates().has(value.name))
        source.reject("there is no template \"" + value.name + "\"");
}

}  // namespace sb
