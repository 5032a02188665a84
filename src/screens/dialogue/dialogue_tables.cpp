/*
 * Reads the conversation and choice sheets into their tables, and splits a cell into its number
 * and its words.
 */
#include "screens/dialogue/dialogue_tables.h"

#include "core/text/text_tables.h"
#include "engine/base/strings.h"

namespace sb {

SB_COMPONENT(talkInfos);
SB_COMPONENT(seleInfos);

std::optional<NumberedText> NumberedText::parse(const std::string& cell) {
    const List<std::string> fields = split(cell, '|');
    const std::optional<int> number = parseInt(split(fields.front(), '-').front());
    if (!number || fields.size() < 2) return std::nullopt;
    return NumberedText{*number, fields[1]};
}

void talkInfos::newRead() {
    for (const Json& row : tableRows("Data/talkInfo", "国家")) {
        // Ends the whole reading, not just this row, so rows below an incomplete one are not
        // loaded.
        if (row["talkID"].isNull() || row["info"].isNull() || row["info1"].isNull()) break;
        List<std::string> lines;
        // A row of six columns is read from "info" to "info3"; empty cells are dropped, and later
        // lines move up.
        for (int column = 0; column < row.size() - 2; ++column) {
            const std::string line = row[column == 0 ? "info" : fmt::format("info{}", column)].text();
            if (!line.empty()) lines.push_back(line);
        }
        langhuageDire.add(row["talkID"].text(), row, lines);
    }
}

void seleInfos::newRead() {
    for (const Json& row : tableRows("Data/seleInfo", "选择ID")) {
        // All four answers are passed on, blank ones too, because an answer's place is its number.
        langhuageDire.add(std::to_string(toInt(row["选择ID"].text())), row,
                          {row["选A"].text(), row["选B"].text(), row["选C"].text(), row["选D"].text()});
    }
}

}  // namespace sb
