#include "bake/templates.h"

#include "bake/yaml_file.h"
#include "engine/base/strings.h"

namespace sb::bake {

int levelOf(const Source& source) {
    const List<std::string> steps = split(source.file, '/');
    return steps.size() > 2 && steps[0] == "levels" ? parseInt(steps[1]).value_or(0) : 0;
}

void bakeTemplate(const Source& source, ResourceTree& tree) {
    const YamlFile yaml(source);
    const YAML::Node root = yaml.map(yaml.root());
    tree.copy(source.path, source.file);
    tree.list("template", source.name(), source.file, source.at(1));

    const List<std::string> steps = split(source.name(), '/');
    if (const int level = levelOf(source); level > 0 && steps.size() == 3) {
        tree.list("template", fmt::format("game{}/scene/{}", level, steps.back()), source.file, source.at(1));
    }

    const auto alias = [&](const YAML::Node& name) {
        tree.list("template", name.Scalar(), source.file, yaml.at(name));
    };
    if (const YAML::Node names = root["as"]; names && names.IsSequence()) {
        for (const YAML::Node& name : names) alias(name);
    } else if (names) {
        alias(names);
    }
}

}  // namespace sb::bake
