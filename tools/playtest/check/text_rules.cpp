// Every text that scene data names exists in three languages, can be drawn, and fits where it is shown.

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "core/text/labels.h"
#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/ui/text.h"
#include "playtest/check/content_check.h"
#include "playtest/game/inspect.h"

namespace sb {
namespace {

/// A text table, its section in the text sources, and the label that shows its texts if there is just one.
struct Table {
    const char* resource;
    const char* idColumn;
    const char* section;
    const char* panel = nullptr;
    const char* label = nullptr;
};

constexpr Table interfaceTexts{"Data/OtherInfo", "talkID", "interface"};
constexpr Table dialogues{"Data/talkInfo", "talkID", "dialogue", "Prefabs/public/talkPanel", "info/Text"};
constexpr Table choices{"Data/seleInfo", "选择ID", "choices", "Prefabs/public/selePanel", "info/1/Text"};
constexpr Table tips{"Data/GameTip", "talkID", "tips", "Prefabs/public/tipPanel", "info/Text"};
constexpr Table hints{"Data/config", "Page", "hints", "help/helpPanel", "root/infoText"};

/// The fields that hold a text's id, in whichever class. 0 is none.
constexpr std::pair<const char*, const Table*> idFields[] = {
    {"talkID", &dialogues}, {"talkId", &dialogues}, {"deadToLiveTalkId", &dialogues},
    {"SeleID", &choices},   {"tipID", &tips},
};

/// The rows of each table by id: one for each language.
class Rows {
public:
    const List<Json>& of(const Table& table, int id) {
        const auto [known, isNew] = byTable_.try_emplace(&table);
        for (const Json& row : isNew ? tableRows(table.resource, table.idColumn) : List<Json>()) {
            known->second[row[table.idColumn].integer()].push_back(row);
        }
        return known->second[id];
    }

private:
    std::map<const Table*, std::map<int, List<Json>>> byTable_;
};

List<std::string> textsOf(const Json& row, const Table& table) {
    List<std::string> cells{row["info"].text()};
    for (int i = 1; !row[fmt::format("info{}", i)].isNull(); ++i)
        cells.push_back(row[fmt::format("info{}", i)].text());
    for (const char* answer : {"选A", "选B", "选C", "选D"}) cells.push_back(row[answer].text());
    cells.removeIf([](const std::string& cell) { return cell.empty(); });
    for (std::string& cell : cells) {
        cell = &table == &dialogues || &table == &choices ? split(cell, '|').back()
                                                          : replaced(cell, "\\n", "\n");
    }
    return cells;
}

/// The last line, when wrapping has left it nearly empty: two characters or fewer in Chinese or Japanese,
/// or one short word in English. A line break written into the text is meant, and leaves no widow.
std::optional<std::string> widowOf(const Text& label, bool ideographic) {
    constexpr int shortWord = 4;  // letters
    const std::vector<TextLayout::Line>& lines = label.layout().lines();
    if (lines.size() < 2) return std::nullopt;
    std::u32string codes;
    if (label.tags) {
        for (const MarkedCharacter& character : parseMarkup(label.text)) codes += character.code;
    } else {
        codes = decodeUtf8(label.text);
    }
    const TextLayout::Line& last = lines.back();
    if (last.end > static_cast<int>(codes.size()) || codes[last.first - 1] == U'\n') return std::nullopt;
    std::u32string line = codes.substr(last.first, last.end - last.first);
    while (!line.empty() && (line.back() == U' ' || line.back() == U'\n')) line.pop_back();
    const bool widow = ideographic ? line.size() <= 2
                                   : line.find(U' ') == line.npos &&
                                         std::ranges::count_if(line, [](char32_t code) {
                                             return code < 128 && std::isalnum(static_cast<int>(code));
                                         }) <= shortWord;
    if (!widow || line.empty()) return std::nullopt;
    return encodeUtf8(line);
}

/// A row's id as the check names it: a hint's with its level.
std::string idOf(const Json& row, const Table& table) {
    const std::string id = row[table.idColumn].text();
    return &table == &hints ? row["GameID"].text() + "/" + id : id;
}

/// The text's file and line in its source, and its language, where the bake has told them; otherwise
/// the table and the id. `shownBy` is the place of a label that shows it.
std::string whereOf(const Content& content, const Json& row, const Table& table, int cell,
                    const std::string& shownBy) {
    const std::string id = idOf(row, table);
    const std::string language = TextPlaces::languageOf(row["国家"].text());
    const std::string place = content.textPlaces.of(table.resource, id, language, cell);
    if (place.empty()) return shownBy.empty() ? fmt::format("{} {}", table.resource, id) : shownBy;
    const std::string where = fmt::format("{}: {} {} ({})", place, table.section, id, language);
    return shownBy.empty() ? where : where + ", shown by " + shownBy;
}

void tryOnLabel(Text& label, const Json& row, const Table& table, const Content& content,
                const std::string& shownBy, Findings& findings) {
    const std::string country = row["国家"].text();
    fonts().preferJapanese(country == "日本");
    const List<std::string> texts = textsOf(row, table);
    for (int cell = 0; cell < texts.size(); ++cell) {
        const std::string& text = texts[cell];
        const std::string where = whereOf(content, row, table, cell, shownBy);
        label.text = text;
        findings.ask(label, where);
        if (const auto widow = widowOf(label, country == "中国" || country == "日本")) {
            findings.add(where, fmt::format("\"{}\" leaves \"{}\" alone on its last line in {}", text, *widow,
                                            label.object().path()));
        }
    }
}

void checkIdsInUse(const Content& content, Findings& findings) {
    Rows rows;
    for (const BuiltTemplate& built : content.templates) {
        for (Component& component : built.top->getAllBelow<Component>()) {
            const std::string where = built.placeOf(component.object());
            const auto require = [&](const Table& table, int id) {
                if (id != 0 && rows.of(table, id).size() < 3) {
                    findings.add(where,
                                 fmt::format("{} has no text {} in all three languages", table.resource, id));
                }
            };
            for (const auto& [field, table] : idFields) {
                if (const int* id = findField<int>(component, field)) require(*table, *id);
            }
            const auto* label = dynamic_cast<InterfaceLabel*>(&component);
            if (!label || !label->get<Text>()) continue;
            require(interfaceTexts, label->textId);
            for (const Json& row : rows.of(interfaceTexts, label->textId)) {
                tryOnLabel(label->get<Text>(), row, interfaceTexts, content, where, findings);
            }
        }
    }
}

void checkTablesFit(const Content& content, Findings& findings) {
    for (const Table* table : {&interfaceTexts, &dialogues, &choices, &tips, &hints}) {
        std::unique_ptr<Object> panel = table->panel ? templates().build(table->panel) : nullptr;
        if (table->panel && !panel) findings.add(table->panel, "there is no such template");
        // A label without a size sets no limit, but still knows its glyphs.
        if (!panel) (panel = std::make_unique<Object>("label"))->add<Text>();
        Text& label = (panel->get<Text>() ? *panel : *panel->find(table->label)).get<Text>();
        for (const Json& row : tableRows(table->resource, table->idColumn))
            tryOnLabel(label, row, *table, content, "", findings);
    }
}

const AddRule idsInUse(checkIdsInUse);
const AddRule tablesFit(checkTablesFit);

}  // namespace
}  // namespace sb
