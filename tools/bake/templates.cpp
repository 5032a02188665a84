#include "bake/templates.h"

#include "bake/yaml_file.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

/// A level whose walkthrough says `draft: true` is still missing for the game, which finds a level's panels
/// only by their game names; the playtest tool gives them those names itself.
bool isDraft(const Path& levelFolder) {
    const Path walkthrough = levelFolder / "walkthrough.yaml";
    if (!std::filesystem::exists(walkthrough)) return false;
    try {
        const YAML::Node root = YAML::LoadFile(walkthrough.string());
        return root.IsMap() && root["draft"] && root["draft"].as<bool>(false);
    } catch (const YAML::Exception&) {
        return false;  // The playtest tool reports what is wrong with a walkthrough.
    }
}

}  // namespace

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
    if (const int level = levelOf(source);
        level > 0 && steps.size() == 3 && !isDraft(source.path.parent_path())) {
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
