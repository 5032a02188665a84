/*
 * Turns values of scene data into typed component fields. A FieldSource ties one value to the
 * object being filled and to the list of file roots; it holds plain pointers, so all three must
 * outlive it. Nested values get the same owner and scopes, so their references resolve from the
 * same object. A colour, enumeration name or reference that cannot be resolved ends in reject,
 * which does not return.
 */
#include "engine/scene/field.h"

#include "engine/base/strings.h"
#include "engine/data/data.h"
#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace sb {

bool FieldSource::isNull() const {
    return data_->isNull();
}

bool FieldSource::isList() const {
    return data_->isList();
}

bool FieldSource::isRecord() const {
    return data_->isRecord();
}

const std::string& FieldSource::key() const {
    return data_->key;
}

const std::string& FieldSource::text() const {
    return data_->asText();
}

List<FieldSource> FieldSource::items() const {
    // Null goes on to the loop instead of becoming a list that holds one null.
    if (!isList() && !isNull()) return {*this};
    List<FieldSource> all;
    for (const Data& item : data_->items) all.emplace_back(item, *owner_, *scopes_);
    return all;
}

List<FieldSource> FieldSource::members() const {
    List<FieldSource> all;
    for (const Data& member : data_->asRecord()) all.emplace_back(member, *owner_, *scopes_);
    return all;
}

std::optional<FieldSource> FieldSource::member(std::string_view key) const {
    const Data* found = data_->member(key);
    if (!found) return std::nullopt;
    return FieldSource(*found, *owner_, *scopes_);
}

Handle<Object> FieldSource::object() const {
    if (isNull()) return {};
    const std::string_view path = text();
    // The value's own scope number picks the root, so values on one owner can start from different
    // roots.
    const Handle<Object> root = (*scopes_)[data_->scope];
    Handle<Object> found;
    if (path == "/") {
        found = root;
    } else if (path.starts_with('/')) {
        found = root->find(path.substr(1));
    } else if (path.starts_with('~')) {
        // "~Button" is tried from each object under the root, the root included. The search goes
        // on after a match, because a second one makes the reference ambiguous.
        for (const Object& candidate : root->subtree()) {
            const Handle<Object> match = candidate.find(path.substr(1));
            if (match && found)
                reject(fmt::format("\"{}\" is both {} and {}", path, found->path(), match->path()));
            if (match) found = match;
        }
    } else {
        found = owner_->find(path);
    }
    if (!found) reject(fmt::format("there is no object \"{}\" from {}", path, owner_->path()));
    return found;
}

List<Handle<Object>> FieldSource::objects() const {
    if (!isList() && text().ends_with("/*")) {
        Data parent = *data_;
        parent.text.resize(parent.text.size() - 2);
        return FieldSource(parent, *owner_, *scopes_).object()->children();
    }
    List<Handle<Object>> all;
    for (const FieldSource& item : items()) all.push_back(item.object());
    return all;
}

std::string FieldSource::resourceName() const {
    return resourceNameOf(*data_);
}

void FieldSource::reject(const std::string& why) const {
    data_->reject(why);
}

void readField(const FieldSource& source, bool& value) {
    value = source.data().asBool();
}

void readField(const FieldSource& source, int& value) {
    value = source.data().asInt();
}

void readField(const FieldSource& source, float& value) {
    value = source.data().asFloat();
}

void readField(const FieldSource& source, std::string& value) {
    value = source.text();
}

void readField(const FieldSource& source, Vec2& value) {
    value = vectorOf(source.data());
}

void readField(const FieldSource& source, Color& value) {
    const auto color = parseColor(source.text());
    // reject does not return, so color holds a value below.
    if (!color) source.reject("expected a colour in quotes: \"#rrggbb\" or \"#rrggbbaa\"");
    value = *color;
}

void readField(const FieldSource& source, SpriteRef& value) {
    value = spriteOf(source.data());
}

void readField(const FieldSource& source, Handle<Object>& value) {
    value = source.object();
}

int readEnum(const FieldSource& source, const List<std::string>& names) {
    // The position is the enumeration value: with the names Left and Right, "Right" gives 1.
    const int index = names.indexOf(source.text());
    if (index < 0) source.reject(fmt::format("\"{}\" is not one of {}", source.text(), join(names, ", ")));
    return index;
}

// Takes the first match in the object's own order. The caller casts the result, so matches must
// test for that same class; type only supplies the name for the message.
Entity* componentOf(Handle<Object> object, const FieldSource& source, const std::type_info& type,
                    bool (*matches)(const Entity&)) {
    if (!object) return nullptr;
    for (const auto& component : object->ownedComponents()) {
        if (matches(*component)) return component.get();
    }
    source.reject(fmt::format("{} has no {}", object->path(), ComponentType::of(type).name()));
}

}  // namespace sb
