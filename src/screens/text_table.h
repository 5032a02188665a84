#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/data/json.h"

namespace sb {

/// The texts of a table by id and by the language group that each row names.
class TextTable {
public:
    using Texts = List<std::string>;
    /// Which of two rows with the same id and language counts.
    enum class Winner { FirstRow, LastRow };

    // How the log begins the line for an id that a table lacks.
    static constexpr std::string_view noSuchTip = "当前EXCEl里没有该游戏提示，请添加GameID--";
    static constexpr std::string_view noSuchPage = "当前EXCEl里没有该页提示，请添加Page--";
    static constexpr std::string_view noSuchTalk = "当前EXCEl里没有该对话id，请添加time--";

    TextTable(const char* wordForEnglish, Winner winner, std::string_view missingId)
        : wordForEnglish(wordForEnglish), winner(winner), missingId(missingId) {}

    bool empty() const { return rows.empty(); }
    void add(const std::string& id, const Json& row, Texts texts);

    /// In the device's language. A miss is logged and gives none.
    Texts texts(int id) const;
    /// The first of them, or the empty text.
    std::string text(int id) const;

private:
    const char* wordForEnglish;
    Winner winner;
    std::string_view missingId;
    std::map<std::string, std::map<std::string, Texts>> rows;
};

}  // namespace sb
