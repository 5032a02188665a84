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

/// Has `Loader::newRead` fill a table of its own, once a run.
template <class Loader>
class DialogueTable : public Component {
public:
    /// In the device's language. A miss is logged and gives none.
    static List<std::string> getTalkList(int id) { return langhuageDire.texts(id); }

protected:
    static inline TextTable langhuageDire{"USA", TextTable::Winner::FirstRow, TextTable::noSuchTalk};

private:
    void onStart() override {
        if (langhuageDire.empty()) Loader::newRead();
    }
};

/// Loads the lines of the conversations.
class talkInfos final : public DialogueTable<talkInfos> {
public:
    static void newRead();
};

/// Loads the four answers of each choice.
class seleInfos final : public DialogueTable<seleInfos> {
public:
    static void newRead();
};

}  // namespace sb
