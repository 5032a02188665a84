/*
 * Turns the text sources into six JSON tables, each with a companion list of the lines its texts
 * came from. `bakeTextTables` walks every section of every source and passes each id as an `Entry`
 * to the matching `Table`, whose row function checks the texts and lays out the cells. Tables
 * gather rows across all sources and are written only after the last one. A row function must run
 * before the entry is noted, because it makes the checks that the noting relies on.
 */
#include "bake/text/text_tables.h"

#include <array>

#include <nlohmann/json.hpp>

#include "bake/templates.h"
#include "bake/text/fonts.h"
#include "bake/yaml_file.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

using Row = nlohmann::ordered_json;
using Rows = std::vector<Row>;

// The order of the languages below is the order of an id's rows in a table, and of its lines in
// the list of places.
struct Language {
    const char* key;
    const char* country;
    const char* helpCountry;  ///< Hints and tips have another word for English.
    const char* itemSuffix;
};
constexpr Language languages[] = {
    {"zh", "中国", "中国", "CN"}, {"en", "USA", "美国", "EN"}, {"ja", "日本", "日本", "JP"}};

/// One id of one section, with what is written under it.
struct Entry {
    // Only a reference, so an entry must not outlive the file it was read from.
    const YamlFile& yaml;
    int level;
    YAML::Node key;
    YAML::Node value;

    // Goes through the number, so the id is written in plain decimal form however the source spelt
    // it.
    std::string id(int least) const { return std::to_string(yaml.integer(key, least)); }

    /// The nodes of its texts, in the order of a row's cells.
    std::vector<YAML::Node> texts(const std::string& section) const {
        // This order must match the cells that the row functions fill, as a place is looked up by
        // its cell number. An item without "about" has one node.
        if (section == "dialogue" || section == "choices") return {value.begin(), value.end()};
        if (section != "items") return {value};
        std::vector<YAML::Node> nodes{value["name"]};
        if (value["about"]) nodes.push_back(value["about"]);
        return nodes;
    }

    // Fails on an unknown key, a missing language or a character without a glyph. `extraKey`
    // admits the one key that is no language, such as "who".
    std::string text(const YAML::Node& node, const Language& language, const char* extraKey = nullptr) const {
        if (extraKey) {
            yaml.allowKeys(node, {"en", "zh", "ja", extraKey});
        } else {
            yaml.allowKeys(node, {"en", "zh", "ja"});
        }
        const std::string text = yaml.text(node, language.key);
        checkGlyphs(text);
        return text;
    }

    /// "number|text", the form of a spoken line and of an answer.
    std::string numbered(const YAML::Node& node, const Language& language, const char* numberKey) const {
        const std::string line = text(node, language, numberKey);
        // The bar divides the number from the text, so one within the text would be taken for a
        // divider.
        if (contains(line, "|")) failAt(yaml.at(node), "a \"|\" would cut this line short");
        // With `who: 2` and `en: Hello` the result is "2|Hello". A missing number becomes 0, which
        // suits an answer without "then"; `dialogueRow` rejects it for "who".
        return fmt::format("{}|{}", node[numberKey] ? yaml.integer(node[numberKey], 0) : 0, line);
    }
};

Row interfaceRow(const Entry& entry, const Language& language) {
    return {{"国家", language.country}, {"talkID", entry.id(0)}, {"info", entry.text(entry.value, language)}};
}

Row tipRow(const Entry& entry, const Language& language) {
    return {
        {"国家", language.helpCountry}, {"talkID", entry.id(1)}, {"info", entry.text(entry.value, language)}};
}

Row hintRow(const Entry& entry, const Language& language) {
    // Level 0 means that the source lies outside a level's folder, so the row would have no valid
    // "GameID".
    if (entry.level == 0) fail("hints belong under levels/NN/");
    return {{"国家", language.helpCountry},
            {"GameID", std::to_string(entry.level)},
            {"Page", entry.id(1)},
            {"info", entry.text(entry.value, language)}};
}

Row dialogueRow(const Entry& entry, const Language& language) {
    if (!entry.value.IsSequence() || entry.value.size() == 0) fail("a dialogue is a list of lines");
    // A row without "info1" would end the table.
    Row row{{"国家", language.country}, {"talkID", entry.id(1)}, {"info", ""}, {"info1", ""}};
    // Three lines fill "info", "info1" and "info2". A single line leaves "info1" as the empty cell
    // set above.
    for (size_t i = 0; i < entry.value.size(); ++i) {
        const YAML::Node line = entry.value[i];
        row[i == 0 ? "info" : fmt::format("info{}", i)] = entry.numbered(line, language, "who");
        // `numbered` has already put 0 for the missing speaker, so its absence has to be caught
        // here.
        if (!line["who"]) failAt(entry.yaml.at(line), "\"who\" is missing");
    }
    return row;
}

Row choiceRow(const Entry& entry, const Language& language) {
    // Anything but a list counts as no answers and fails in the same way.
    const size_t count = entry.value.IsSequence() ? entry.value.size() : 0;
    if (count < 2 || count > 4) fail("a choice is a list of two to four answers");
    Row row{{"国家", language.country}, {"选择ID", entry.id(1)}};
    // All four cells are written whatever the count: with two answers, 选C and 选D are empty.
    for (size_t i = 0; i < 4; ++i) {
        row[fmt::format("选{}", "ABCD"[i])] =
            i < count ? entry.numbered(entry.value[i], language, "then") : "";
    }
    return row;
}

// Unlike the other sections, an item has one row that holds all languages side by side, told apart
// by the suffix of the column.
Rows itemRows(const Entry& entry) {
    entry.yaml.allowKeys(entry.value, {"name", "about"});
    if (entry.key.Scalar().empty() || !entry.value["name"]) fail("an item needs an id and a \"name\"");
    const YAML::Node about = entry.value["about"];
    Row row{{"道具Id", entry.key.Scalar()}};
    for (const Language& language : languages) {
        row[fmt::format("道具名字_{}", language.itemSuffix)] = entry.text(entry.value["name"], language);
        row[fmt::format("道具描述_{}", language.itemSuffix)] = about ? entry.text(about, language) : "";
    }
    return {row};
}

// Wraps a row function for one language into the signature that `Table::rowsOf` needs, the same as
// that of `itemRows`. The function is a template argument because a plain function pointer cannot
// carry it along.
template <Row (*RowOf)(const Entry&, const Language&)>
Rows inEachLanguage(const Entry& entry) {
    Rows rows;
    for (const Language& language : languages) rows.push_back(RowOf(entry, language));
    return rows;
}

struct Table {
    std::string section;
    std::string resource;
    Rows (*rowsOf)(const Entry&);
    Rows rows;
    std::map<std::string, std::string> places;  ///< Of each id.
    /// Where each text lies in its source, a line per id and language, so that the content check can
    /// name the line of a text at fault: "id, language, file, the line of each cell".
    std::string lines;

    // The rows are made first, so an entry with a fault leaves neither rows nor a claimed id
    // behind. For a repeated id the first entry stays and the second fails, naming the place of
    // the first.
    void add(const Entry& entry) {
        const Rows added = rowsOf(entry);
        std::string id = section == "items" ? entry.key.Scalar() : entry.id(0);
        // Pages are numbered within a level, so page 3 of level 2 and page 3 of level 5 may both
        // exist.
        if (section == "hints") id += fmt::format(" of level {}", entry.level);
        const auto [known, isNew] = places.try_emplace(id, entry.yaml.at(entry.key));
        if (!isNew) fail("{} {} is also written at {}", section, id, known->second);
        rows.insert(rows.end(), added.begin(), added.end());
        note(entry);
    }

    void note(const Entry& entry) {
        // As the check names a row: a hint by its level and page.
        const std::string id = section == "items"   ? entry.key.Scalar()
                               : section == "hints" ? fmt::format("{}/{}", entry.level, entry.id(1))
                                                    : entry.id(0);
        // A dialogue of two lines gives, for each language, its id, the language, the file and two
        // line numbers, all parted by tabs.
        for (const Language& language : languages) {
            lines += fmt::format("{}\t{}\t{}", id, language.key, entry.yaml.source().file);
            for (const YAML::Node& text : entry.texts(section)) {
                lines +=
                    fmt::format("\t{}", YamlFile::lineOf(text[language.key] ? text[language.key] : text));
            }
            lines += "\n";
        }
    }

    std::string json() const {
        List<std::string> lines;
        for (const Row& row : rows) lines.push_back(row.dump());
        return "[\n" + join(lines, ",\n") + "\n]\n";
    }
};

}  // namespace

std::string bakeTextTables(const std::vector<Source>& sources, Workshop& shop) {
    std::array tables{Table{"interface", "Data/OtherInfo", inEachLanguage<interfaceRow>},
                      Table{"items", "Data/itemPro", itemRows},
                      Table{"dialogue", "Data/talkInfo", inEachLanguage<dialogueRow>},
                      Table{"choices", "Data/seleInfo", inEachLanguage<choiceRow>},
                      Table{"hints", "Data/config", inEachLanguage<hintRow>},
                      Table{"tips", "Data/GameTip", inEachLanguage<tipRow>}};

    for (const Source& source : sources) {
        shop.problems.guard(source.path.string(), [&] {
            const YamlFile yaml(source);
            yaml.allowKeys(yaml.root(), {"interface", "items", "dialogue", "choices", "hints", "tips"});
            for (Table& table : tables) {
                if (!yaml.root()[table.section]) continue;
                for (const auto& member : yaml.map(yaml.root()[table.section])) {
                    // The level comes from the folder of the source: levels/02/ gives 2, and a
                    // path outside "levels" gives 0.
                    const Entry entry{yaml, levelOf(source), member.first, member.second};
                    // Guarded within the guard of the file, so that a fault is reported at the
                    // line of its own entry.
                    shop.problems.guard(yaml.at(entry.key), [&] { table.add(entry); });
                }
            }
        });
    }

    std::string everything;
    for (const Table& table : tables) {
        const std::string json = table.json();
        shop.tree.write(table.resource + ".json", json);
        shop.tree.list("text", table.resource, table.resource + ".json", "the text tables");
        // Beside the table and in no index: the game has no use for it.
        shop.tree.write(table.resource + ".places", table.lines);
        everything += json;
    }
    return everything;
}

}  // namespace sb::bake
