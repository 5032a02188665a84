/*
 * Works a template file out into a `Blueprint` tree. `file` parses the template, gives its data a
 * scope number, settles its parameters and hands the top to `object`, which goes back into `file`
 * for a "use" and then lays its own members over the result with `apply`. Children pass through
 * `addRepeated`, once per round of a repeat, to `addChild`, which changes or replaces an inherited
 * child or inserts a new one. The scope numbers tell what a file wrote itself from what it took
 * over, and the builder finds the top object of a file by them.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/variables.h"

namespace sb {
namespace {

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

void put(Data& record, Data value) {
    if (Data* old = record.member(value.key)) {
        *old = std::move(value);
    } else {
        record.items.push_back(std::move(value));
    }
}

bool erase(Data& record, std::string_view key) {
    return std::erase_if(record.items, [key](const Data& member) { return member.key == key; }) > 0;
}

// Nested values are stamped too, as the builder reads the scope of a single value to find the
// drawing it belongs to.
void stamp(Data& data, int scope) {
    data.scope = scope;
    for (Data& item : data.items) stamp(item, scope);
}

Data numberAt(const Data& place, int number) {
    return {Data::Kind::Text, {}, std::to_string(number), {}, place.file, place.line, place.scope};
}

std::string lastStep(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// An empty path gives `from` itself, and a step with no such child gives null. Null may be passed
// in. Of children with the same name the first is taken.
Blueprint* descend(Blueprint* from, std::string_view path) {
    for (const std::string& step : split(path, '/')) {
        if (!from || step.empty()) break;
        const auto found = std::ranges::find(from->children, step, &Blueprint::name);
        from = found == from->children.end() ? nullptr : &*found;
    }
    return from;
}

/// A later file changes the fields that it names and leaves the others.
void mergeComponent(Blueprint& object, Data component) {
    component.asRecord();
    component.kind = Data::Kind::Record;
    Data* inherited = object.components.member(component.key);
    if (!inherited) return put(object.components, std::move(component));
    for (Data& field : component.items) put(*inherited, std::move(field));
}

void setImageField(Blueprint& object, const char* field, Data value) {
    value.key = field;
    mergeComponent(object, {Data::Kind::Record, "Image", {}, {value}, value.file, value.line, value.scope});
}

class Expander {
public:
    explicit Expander(std::vector<std::string>* faults) : faults_(faults) {}

    /// `use` is where the template is named, and `with` holds the parameters given there.
    Blueprint file(const Data& use, const Data& with) {
        const std::string name = resourceNameOf(use);
        // Checked before the work, so a template that comes back to itself through another ends in
        // a fault and not in endless recursion.
        if (open_.contains(name)) use.reject(fmt::format("\"{}\" uses itself", name));
        // A copy: the stamp and the erasing below must not reach the data kept in `parsed_` for
        // the next use.
        Data data = parsed(name, use);
        // One number for each use, not for each file: a template used twice has two scopes, so its
        // two top objects are kept apart.
        const int scope = scopeCount_++;
        stamp(data, scope);

        Variables variables;
        variables.set("picture", pictureOfUser(use));
        const Data* params = data.member("params");
        for (const Data& given : with.asRecord()) {
            attempt([&] {
                if (!params || !params->member(given.key))
                    given.reject(fmt::format("{} has no parameter \"{}\"", name, given.key));
                variables.set(given.key, given);
            });
        }
        if (params) {
            // In written order and after the given ones, so a default can build on these or on an
            // earlier default.
            for (const Data& param : params->asRecord()) {
                if (variables.has(param.key)) continue;
                // A default that names a parameter left null is null too.
                variables.set(param.key, variables.namesNull(param)
                                             ? Data{}
                                             : variables.applied(param).value_or(Data{}));
            }
        }
        const std::optional<Data> beside =
            data.member("beside") ? std::optional(*data.member("beside")) : std::nullopt;
        // `apply` would take these keys for component classes. `params` points into `data` and is
        // not to be used after this; `beside` is a copy for the same reason.
        for (const char* key : {"params", "as", "partial", "beside"}) erase(data, key);

        open_.push_back(name);
        Blueprint root = object(data, variables);
        if (beside) {
            // Built under an empty parent, so a neighbour can neither change a child of the root
            // nor be put before one. A root that uses a template already holds that one's
            // neighbours, and these follow them.
            Blueprint neighbours;
            for (const Data& neighbour : beside->asList()) addRepeated(neighbours, neighbour, variables);
            for (Blueprint& neighbour : neighbours.children) root.beside.push_back(std::move(neighbour));
        }
        open_.pop_back();
        root.name = value(data, "name", variables).value_or(Data{}).asText();
        // If the top of this file uses another template, that one's scope is already in the list:
        // scope 0 using scope 1 gives {1, 0}.
        root.rootOf.push_back(scope);
        return root;
    }

private:
    /// The picture named like the file that uses the template, as "./s2_guizi2", or null where there is none.
    static Data pictureOfUser(const Data& use) {
        if (!use.file) return {};
        Data own = use;
        own.key.clear();
        const std::string file = lastStep(*use.file);
        own.text = "./" + file.substr(0, file.rfind('.'));
        if (!resources().sprite(resourceNameOf(own))) return {};
        return own;
    }

    static std::optional<Data> value(const Data& record, std::string_view key, const Variables& variables) {
        const Data* written = record.member(key);
        return written ? variables.applied(*written) : std::nullopt;
    }

    const Data& parsed(const std::string& name, const Data& use) {
        if (const auto known = parsed_.find(name); known != parsed_.end()) return known->second;
        const auto source = resources().templateSource(name);
        if (!source) use.reject(fmt::format("there is no template \"{}\"", name));
        // The right side runs first, so a source that does not parse leaves no empty entry.
        // References to entries stay valid while nested templates are added to the map.
        return parsed_[name] = Data::parse(source->text, source->file);
    }

    Blueprint object(const Data& data, const Variables& variables) {
        Blueprint result;
        if (const auto use = value(data, "use", variables)) {
            result = file(*use, value(data, "with", variables).value_or(Data{}));
            if (result.name.empty()) result.name = lastStep(use->text);
        } else if (const Data* with = data.member("with")) {
            with->reject("\"with\" needs a \"use\"");
        }
        // The user's scope replaces the template's on this object; the children from the template
        // keep theirs, by which `addChild` knows them as inherited.
        result.writtenIn = data.scope;
        result.writtenAt = {Data::Kind::Null, {}, {}, {}, data.file, data.line, data.scope};
        apply(result, data, variables);
        return result;
    }

    void apply(Blueprint& object, const Data& data, const Variables& variables) {
        // A new picture or box would lose against an inherited "at", "size" or "box", which the
        // builder's `place` prefers. Those written in this same data are set by the loop below.
        if (value(data, "art", variables) || value(data, "box", variables)) {
            for (const char* key : {"at", "size", "box"}) erase(object.properties, key);
        }
        for (const Data& member : data.asRecord()) {
            if (isOneOf(member.key, {"name", "use", "with", "repeat", "if", "before", "slot"})) continue;
            if (member.key == "children") {
                for (const Data& child : member.asList())
                    attempt([&] { addRepeated(object, child, variables); });
            } else if (auto applied = variables.applied(member)) {
                set(object, std::move(*applied));
            }
        }
        // Last, so that the slot can name a child added just above; without one the slot of the
        // used template stays.
        if (const Data* slot = data.member("slot")) {
            if (!descend(&object, slot->asText()))
                slot->reject(fmt::format("there is no child \"{}\"", slot->text));
            object.slot = slot->text;
        }
    }

    static void set(Blueprint& object, Data value) {
        if (value.key == "remove") {
            for (const Data& name : value.asList()) remove(object, name);
        } else if (value.key == "art" || value.key == "image") {
            // The sprite goes to the "Image" component; "art" is kept as a property too, since the
            // builder places the object by it.
            setImageField(object, "sprite", value);
            if (value.key == "art") put(object.properties, std::move(value));
        } else if (value.key == "color" || value.key == "hit") {
            setImageField(object, value.key.c_str(), value);
        } else if (isOneOf(value.key, {"at", "box", "size", "pivot", "scale", "angle", "active", "tag"})) {
            put(object.properties, std::move(value));
        } else {
            mergeComponent(object, std::move(value));
        }
    }

    static void remove(Blueprint& object, const Data& name) {
        const auto named = [&](const Blueprint& child) { return child.name == name.text; };
        if (erase(object.components, name.asText()) || std::erase_if(object.children, named) > 0) return;
        name.reject(fmt::format("there is no component or child \"{}\" to remove", name.text));
    }

    void addRepeated(Blueprint& parent, const Data& data, const Variables& variables) {
        const auto repeat = value(data, "repeat", variables);
        if (!repeat) return addChild(parent, data, variables, {});

        for (const Data& member : repeat->asRecord()) {
            if (!isOneOf(member.key, {"count", "each", "from", "columns", "step"})) {
                member.reject(fmt::format("a repeat has no \"{}\"", member.key));
            }
        }
        const auto number = [&](const char* key, int fallback) {
            return repeat->member(key) ? repeat->member(key)->asInt() : fallback;
        };
        const Data* each = repeat->member("each");
        // With "each" the count is the length of the list and "count" is not read; with neither,
        // nothing is added.
        const int count = each ? static_cast<int>(each->asList().size()) : number("count", 0);
        const int columns = number("columns", 0);
        const Vec2 step = repeat->member("step") ? vectorOf(*repeat->member("step")) : Vec2{};
        for (int i = 0; i < count; ++i) {
            // With 3 columns and a step of [10, -20], round i = 4 has column 1 and row 1 and lies
            // at (10, -20). Without columns both are i, so the same step gives (40, -80). The
            // variables count from 1.
            const int column = columns > 0 ? i % columns : i;
            const int row = columns > 0 ? i / columns : i;
            Variables inner = variables;
            inner.set("i", numberAt(data, number("from", 1) + i));
            inner.set("column", numberAt(data, column + 1));
            inner.set("row", numberAt(data, row + 1));
            if (each) inner.set("item", each->items[i]);
            if (each && each->items[i].isRecord()) {
                for (const Data& member : each->items[i].items) inner.set(member.key, member);
            }
            addChild(parent, data, inner, step * Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }

    void addChild(Blueprint& parent, const Data& data, const Variables& variables, Vec2 offset) {
        // Left out if the condition comes to nothing or to "false"; any other value lets the
        // object in.
        if (data.member("if")) {
            const auto condition = value(data, "if", variables);
            if (!condition || condition->text == "false") return;
        }
        const std::string path = value(data, "name", variables).value_or(Data{}).asText();
        if (path.empty() && !data.member("use")) data.reject("an object needs a name");

        Blueprint* const slot = descend(&parent, parent.slot);
        Blueprint* inherited = nullptr;
        // The parent comes second, so its match wins over one in the slot. A child that this same
        // file made does not count as inherited, so a repeat can make several of one name.
        for (Blueprint* base : {slot, &parent}) {
            Blueprint* match = path.empty() ? nullptr : descend(base, path);
            if (match && match->writtenIn != data.scope) inherited = match;
        }
        if (inherited && !data.member("use")) {
            inherited->offset += offset;
            return apply(*inherited, data, variables);
        }

        Blueprint child = object(data, variables);
        if (!path.empty()) child.name = lastStep(path);
        child.offset = offset;
        std::vector<Blueprint> beside = std::exchange(child.beside, {});
        if (inherited) {
            if (!beside.empty())
                data.reject("a child that replaces another cannot bring its template's neighbours");
            *inherited = std::move(child);
            return;
        }
        Blueprint* home = slot;
        if (contains(path, "/")) {
            // For "a/b" the home is "a", looked for under the parent first and then in the slot.
            const std::string way = path.substr(0, path.rfind('/'));
            home = descend(&parent, way) ? descend(&parent, way) : descend(slot, way);
        }
        if (!home) data.reject(fmt::format("there is no parent for \"{}\"", path));
        auto place = home->children.end();
        if (const auto before = value(data, "before", variables)) {
            place = std::ranges::find(home->children, before->asText(), &Blueprint::name);
            if (place == home->children.end())
                before->reject(fmt::format("there is no \"{}\" here", before->text));
        }
        // An insert may move the list, so the neighbours go in by the iterator that it returned.
        place = home->children.insert(place, std::move(child));
        home->children.insert(std::next(place), std::make_move_iterator(beside.begin()),
                              std::make_move_iterator(beside.end()));
    }

    template <class Work>
    void attempt(const Work& work) const {
        collectingFaults(faults_, work);
    }

    std::map<std::string, Data> parsed_;
    List<std::string> open_;
    int scopeCount_ = 0;
    std::vector<std::string>* faults_;
};

}  // namespace

Blueprint expandTemplate(const std::string& name, std::vector<std::string>* faults) {
    // The template counts as the file of its own use, so "picture" finds the picture with the
    // template's name.
    return Expander(faults).file({Data::Kind::Text, {}, name, {}, std::make_shared<const std::string>(name)},
                                 {});
}

}  // namespace sb
