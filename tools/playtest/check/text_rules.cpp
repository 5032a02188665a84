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

/// A paragraph's last line, when wrapping has left it nearly empty: two characters or fewer in Chinese or
/// Japanese, not counting punctuation, or one short word in English. A paragraph ends at the end of the text
/// or at a line break written into it; a line that such a break starts is meant, and is no widow.
std::optional<std::string> widowOf(const Text& label, bool ideographic) {
    constexpr int shortWord = 4;  // letters
    const std::vector<TextLayout::Line>& lines = label.layout().lines();
    std::u32string codes;
    if (label.tags) {
        for (const MarkedCharacter& character : parseMarkup(label.text)) codes += character.code;
    } else {
        codes = decodeUtf8(label.text);
    }
    const auto isPunctuation = [](char32_t code) {
        return (code >= 0x3000 && code <= 0x303f) || (code >= 0xff01 && code <= 0xff0f) ||
               (code >= 0xff1a && code <= 0xff20) || code == 0x2026 || code == 0x2014 || code == 0x201c ||
               code == 0x201d || code == 0xff5e || (code < 128 && std::ispunct(static_cast<int>(code)));
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const TextLayout::Line& line = lines[i];
        if (line.end > static_cast<int>(codes.size()) || line.first < 1 || codes[line.first - 1] == U'\n')
            continue;
        std::u32string text = codes.substr(line.first, line.end - line.first);
        const bool endsParagraph = i + 1 == lines.size() || text.ends_with(U'\n') ||
                                   (line.end < static_cast<int>(codes.size()) && codes[line.end] == U'\n');
        while (!text.empty() && (text.back() == U' ' || text.back() == U'\n')) text.pop_back();
        if (!endsParagraph || text.empty()) continue;
        const bool widow = ideographic ? std::ranges::count_if(
                                             text, [&](char32_t code) { return !isPunctuation(code); }) <= 2
                                       : text.find(U' ') == text.npos &&
                                             std::ranges::count_if(text, [](char32_t code) {
                                                 return code < 128 && std::isalnum(static_cast<int>(code));
                                             }) <= shortWord;
        if (widow) return encodeUtf8(text);
    }
    return std::nullopt;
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
            findings.add(where, fmt::format("\"{}\" leaves \"{}\" alone on a line in {}", text, *widow,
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
