#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "screens/text_table.h"

namespace sb {

/// A cell of the two tables: "speaker|words" in a conversation, "follow-up|words" in a choice.
struct NumberedText {
    /// Nothing without a "|" or a number before it. A "-" may end the number, and a second "|" the words.
    static std::optional<NumberedText> parse(const std::string& cell);

    int number = 0;
    std::string text;
};

/// Loads the conversations, once a run.
class talkInfos final : public Component {
public:
    /// The lines in the device's language. A miss is logged and gives none.
    static List<std::string> getTalkList(int id) { return langhuageDire.texts(id); }
    static void newRead();

private:
    void onStart() override;

    static inline TextTable langhuageDire{"USA", TextTable::Winner::FirstRow, TextTable::noSuchTalk};
};

/// Loads the choices, once a run.
class seleInfos final : public Component {
public:
    /// The four answers in the device's language. A miss is logged and gives none.
    static List<std::string> getTalkList(int id) { return langhuageDire.texts(id); }
    static void newRead();

private:
    void onStart() override;

    static inline TextTable langhuageDire{"USA", TextTable::Winner::FirstRow, TextTable::noSuchTalk};
};

}  // namespace sb
