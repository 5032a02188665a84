/*
 * Loads two text tables into maps that last for the whole run and answers lookups in the device's
 * language. Interface texts are chosen by the country word of their row, item texts by a suffix on
 * the column name. Interface texts load on creation but items only on start, so an item lookup
 * before that gives the empty text.
 */
#include "core/text/text_tables.h"

#include <unordered_map>

#include "engine/device/device.h"
#include "engine/resources/resources.h"

namespace sb {
namespace {

template <class T>
using ByText = std::unordered_map<std::string, T>;

ByText<ByText<std::string>> interfaceTexts;  // By id, then by country.
ByText<Json> itemRows;

// On a Japanese device the column "道具名字" is read as "道具名字_JP".
std::string itemCell(const std::string& item, const std::string& column) {
    const auto row = itemRows.find(item);
    return row == itemRows.end() ? "" : row->second[column + byLanguage("_CN", "_JP", "_EN")].text();
}

}  // namespace

SB_COMPONENT(otherInfo);
SB_COMPONENT(readItemData);

LanguageGroup languageGroup() {
    const Language language = device().language();
    if (isChinese(language)) return LanguageGroup::Chinese;
    return language == Language::Japanese ? LanguageGroup::Japanese : LanguageGroup::English;
}

std::string countryWord(const char* english) {
    // `byLanguage` returns a reference to one of three temporaries; returning by value copies it
    // before they are gone.
    return byLanguage<std::string>("中国", "日本", english);
}

List<Json> tableRows(const std::string& resource, const char* keyColumn) {
    const auto table = Json::parse(resources().text(resource).value_or(""));
    if (!table) log::error("the text table \"{}\" cannot be read", resource);
    List<Json> rows;
    for (const Json& row : table.value_or(Json{}).items()) {
        if (row[keyColumn].text().empty()) break;
        rows.push_back(row);
    }
    return rows;
}

void otherInfo::onCreate() {
    // A later component finds the texts loaded and leaves them; if no rows were read, it tries
    // again.
    if (!interfaceTexts.empty()) return;
    for (const Json& row : tableRows("Data/OtherInfo", "国家")) {
        // A repeated id and country replaces the earlier text, while a repeated item id keeps its
        // first row.
        interfaceTexts[row["talkID"].text()][row["国家"].text()] = row["info"].text();
    }
}

std::string otherInfo::getInfo(int id) {
    const auto texts = interfaceTexts.find(std::to_string(id));
    if (texts == interfaceTexts.end()) {
        log::error("当前EXCEl里没有该游戏提示，请添加GameID--{}", id);
        return {};
    }
    const auto text = texts->second.find(countryWord());
    if (text != texts->second.end()) return text->second;
    log::error("当前EXCEl里没有该国家提示，请添加Contury--{}", countryWord());
    return {};
}

void readItemData::onStart() {
    if (!itemRows.empty()) return;
    for (const Json& row : tableRows("Data/itemPro", "道具Id"))
        itemRows.try_emplace(row["道具Id"].text(), row);
}

std::string readItemData::getInfo(const std::string& item) {
    return itemCell(item, "道具名字");
}

std::string readItemData::getMiaoshuInfo(const std::string& item) {
    return itemCell(item, "道具描述");
}

}  // namespace sb
