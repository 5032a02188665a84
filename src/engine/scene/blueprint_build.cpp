/*
 * Turns an expanded `Blueprint` into a tree of objects in two passes. `construct` goes from parent
 * to child, making objects with their components and placing them; a child's place on a drawing is
 * worked out from the positions above it, so parents come first. Then `fill` reads the component
 * data, at a time when the whole tree stands and `scopes_` knows the top objects of the files, so
 * a field can refer to an object that comes later.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace sb {
namespace {

/// From `[x, y, width, height]` as a drawing has it: from the top left of the canvas, y down.
Rect boxOf(const Data& value) {
    // On a canvas of 800 by 600, [100, 50, 40, 20] has its top left at (-300, 250) and gives the
    // rectangle from (-300, 230) to (-260, 250), with y up and the origin in the middle.
    const std::vector<Data>& numbers = value.asList();
    if (numbers.size() != 4) value.reject("expected [x, y, width, height]");
    const Vec2 size{numbers[2].asFloat(), numbers[3].asFloat()};
    const Vec2 topLeft{numbers[0].asFloat() - canvasSize.x / 2, canvasSize.y / 2 - numbers[1].asFloat()};
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

class Builder {
public:
    explicit Builder(std::vector<std::string>* faults) : faults_(faults) {}

    std::unique_ptr<Object> build(const Blueprint& blueprint) {
        auto root = std::make_unique<Object>(blueprint.name);
        construct(*root, blueprint);
        for (const auto& [component, data] : components_) fill(*component, *data);
        return root;
    }

private:
    void construct(Object& object, const Blueprint& blueprint) {
        // Set before `place`, which looks up the top object of a drawing's file here. An object
        // can be the top of several files, when the top of one uses another.
        for (const int scope : blueprint.rootOf) {
            if (scope >= scopes_.size()) scopes_.resize(scope + 1);
            scopes_[scope] = object;
        }
        attempt([&] { place(object, blueprint); });
        for (const Data& data : blueprint.components.items) {
            attempt([&] {
                // "Class#2" is a second component of that class.
                const std::string name = data.key.substr(0, data.key.find('#'));
                const ComponentType* type = ComponentType::named(name);
                if (!type) data.reject(fmt::format("unknown class or key \"{}\"", name));
                components_.emplace_back(&object.add(*type), &data);
            });
        }
        for (const Blueprint& child : blueprint.children) construct(object.addChild(child.name), child);
    }

    void place(Object& object, const Blueprint& blueprint) {
        const auto property = [&](const char* key) { return blueprint.properties.member(key); };
        if (const Data* tag = property("tag")) object.tag = tag->asText();
        if (const Data* active = property("active")) object.setActive(active->asBool());
        if (const Data* angle = property("angle")) object.angle = angle->asFloat();
        if (const Data* scale = property("scale")) object.scale = vectorOf(*scale);
        if (const Data* pivot = property("pivot")) object.pivot = vectorOf(*pivot);

        const Data* image = blueprint.components.member("Image");
        const SpriteRef sprite =
            image && image->member("sprite") ? spriteOf(*image->member("sprite")) : nullptr;
        const Data* box = property("box");
        const Data* drawn = box ? box : property("art");
        // Later lines win: the picture's size, then the box, then a written size. `rect()` is read
        // below, so size, scale and pivot have to be set by then.
        if (sprite) object.size = sprite->size();
        if (box) object.size = boxOf(*box).size();
        if (const Data* size = property("size")) object.size = vectorOf(*size);

        if (const Data* at = property("at")) {
            object.position = vectorOf(*at);
        } else if (drawn) {
            // `spriteOf` gives null for a null value, so `art: null` without `at` must stop here,
            // before `origin()` is called on it.
            if (!box && drawn->isNull()) drawn->reject("expected a picture");
            const Vec2 centre = box ? boxOf(*box).centre() : spriteOf(*drawn)->origin();
            // A centre drawn at (50, 20) under a parent at (10, 0) gives the position (40, 20), if
            // the object's own rectangle is centred on its origin.
            object.position = centre - object.rect().centre() - parentOnSheet(object, drawn->scope);
            // Noted before the repeat's offset is added, so the children keep the places they have
            // on the drawing.
            if (scopes_[drawn->scope] == object) rootsOnSheet_.emplace_back(drawn->scope, object.position);
        }
        object.position += blueprint.offset;
    }

    /// Where the object's parent lies on the canvas of the file that places the object.
    Vec2 parentOnSheet(const Object& object, int scope) const {
        const Handle<Object> root = scopes_[scope];
        if (root == object) return {};
        // A top object that was not placed from its own drawing counts as lying at the middle of
        // the canvas.
        const auto drawnRoot = std::ranges::find(rootsOnSheet_, scope, &std::pair<int, Vec2>::first);
        Vec2 sum = drawnRoot == rootsOnSheet_.end() ? Vec2{} : drawnRoot->second;
        for (auto above = object.parent(); above != root; above = above->parent()) sum += above->position;
        return sum;
    }

    void fill(Component& component, const Data& data) const {
        const ComponentType& type = component.type();
        const List<std::string> missing = type.findChildren(component);
        if (!missing.empty()) {
            attempt([&] {
                data.reject(
                    fmt::format("{} needs the child \"{}\"", component.path(), join(missing, "\", \"")));
            });
        }
        for (const Data& member : data.items) {
            // Tried one by one, so a bad field leaves the others to be read when faults are
            // collected.
            attempt([&] {
                if (const Field<Component>* field = type.field(member.key)) {
                    field->read(component, {member, component.object(), scopes_});
                } else if (member.key == "enabled") {
                    component.setEnabled(member.asBool());
                } else {
                    member.reject(fmt::format("{} has no field \"{}\"", type.name(), member.key));
                }
            });
        }
        const List<std::string> wrong = type.checkNeeds(component);
        if (!wrong.empty()) data.reject(fmt::format("{}: {}", component.path(), join(wrong, "; ")));
    }

    template <class Work>
    void attempt(const Work& work) const {
        collectingFaults(faults_, work);
    }

    std::vector<std::string>* faults_;

    FieldSource::Scopes scopes_;
    List<std::pair<int, Vec2>> rootsOnSheet_;
    // The data pointers lead into the blueprint, which must stay unchanged until `build` is done.
    List<std::pair<Component*, const Data*>> components_;
};

}  // namespace

std::unique_ptr<Object> buildObjects(const Blueprint& blueprint, std::vector<std::string>* faults) {
    return Builder(faults).build(blueprint);
}

}  // namespace sb
