/*
 * Files texts by id and then by the country word of their row, and looks them up with the word for
 * the device's language.
 */
#include "screens/text_table.h"

#include "core/text/text_tables.h"

namespace sb {

void TextTable::add(const std::string& id, const Json& row, Texts texts) {
    const std::string country = row["国家"].text();
    // With FirstRow a later row for the same id and country is dropped; with LastRow it replaces
    // the earlier one.
    if (winner == Winner::LastRow || !rows[id].contains(country)) rows[id][country] = std::move(texts);
}

TextTable::Texts TextTable::texts(int id) const {
    const auto byCountry = rows.find(std::to_string(id));
    if (byCountry == rows.end()) {
        log::error("{}{}", missingId, id);
        return {};
    }
    const std::string country = countryWord(wordForEnglish);
    const auto found = byCountry->second.find(country);
    if (found != byCountry->second.end()) return found->second;
    // The id exists but lacks this language, which is logged differently from an unknown id.
    log::error("当前EXCEl里没有该国家提示，请添加Contury--{}", country);
    return {};
}

std::string TextTable::text(int id) const {
    const Texts all = texts(id);
    return all.empty() ? "" : all.front();
}

}  // namespace sb
