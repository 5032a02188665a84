/*
 * Turns YAML text into a tree of `Data` and reads typed values out of it. The parser's nodes are
 * copied recursively, with one shared file name and one running count of values for the whole
 * text. The readers convert the stored text only when asked, and their refusals all go through one
 * function that puts the file and line before the reason.
 */
#include "engine/data/data.h"

#include <algorithm>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb {
namespace {

/// Far more than anyone writes by hand. An alias may stand for a list of aliases, and so on, which would
/// otherwise repeat a value more often than memory holds.
constexpr int mostValues = 500'000;

struct Reading {
    std::shared_ptr<const std::string> file;
    int values = 0;
};

Data convert(const YAML::Node& node, Reading& reading, int depth) {
    Data data;
    data.file = reading.file;
    data.line = node.Mark().line + 1;
    // An alias can name the node that it is in.
    if (depth > 100) data.reject("nested too deeply");
    // Keys count too, so a record of two plain members adds five: itself, two keys and two values.
    if (++reading.values > mostValues)
        data.reject("more values than a file may hold; an alias repeats too much");

    if (node.IsScalar()) {
        data.kind = Data::Kind::Text;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const YAML::Node& item : node) data.items.push_back(convert(item, reading, depth + 1));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Record;
        for (const auto& entry : node) {
            const Data key = convert(entry.first, reading, depth + 1);
            if (data.member(key.asText())) key.reject(fmt::format("duplicate key \"{}\"", key.text));
            Data& value = data.items.emplace_back(convert(entry.second, reading, depth + 1));
            value.key = key.text;
            // The member takes the line of its key, so a nested record that begins a line below
            // `size:` is still reported at `size:`.
            value.line = key.line;
        }
    }
    return data;
}

}  // namespace

Data Data::parse(std::string_view yaml, std::string file) {
    try {
        Reading reading{std::make_shared<const std::string>(file)};
        // Only the parser's own exceptions need the file and line added below; a `reject` from the
        // conversion already carries them. The parser counts lines from 0.
        return convert(YAML::Load(std::string(yaml)), reading, 0);
    } catch (const YAML::Exception& error) {
        fail("{}:{}: {}", file, error.mark.line + 1, error.msg);
    }
}

const Data* Data::member(std::string_view name) const {
    if (!isRecord()) return nullptr;
    const auto found = std::ranges::find(items, name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

Data* Data::member(std::string_view name) {
    return const_cast<Data*>(std::as_const(*this).member(name));
}

const std::string& Data::asText() const {
    if (isList() || isRecord()) reject("expected a single value");
    return text;
}

int Data::asInt() const {
    const auto value = parseInt(asText());
    if (!value) reject(fmt::format("expected an integer, not \"{}\"", text));
    return *value;
}

float Data::asFloat() const {
    const auto value = parseFloat(asText());
    if (!value) reject(fmt::format("expected a number, not \"{}\"", text));
    return *value;
}

bool Data::asBool() const {
    // `asText` must run first, as it refuses lists and records. Null passes it with empty text and
    // is refused here.
    if (asText() != "true" && text != "false")
        reject(fmt::format("expected true or false, not \"{}\"", text));
    return text == "true";
}

const std::vector<Data>& Data::asList() const {
    // A key with nothing after it is Null and has no items, so callers can loop over the result
    // without a check.
    if (!isList() && !isNull()) reject("expected a list");
    return items;
}

const std::vector<Data>& Data::asRecord() const {
    if (!isRecord() && !isNull()) reject("expected keys and values");
    return items;
}

std::string Data::place() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Data::reject(std::string_view why) const {
    fail("{}: {}", place(), why);
}

}  // namespace sb
