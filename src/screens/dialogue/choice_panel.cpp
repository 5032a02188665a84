/*
 * Turns one row of the choice table into buttons, and the first tap on them into a number for the
 * caller. The buttons are gathered on creation, and showTalk needs them in place. It fills them
 * and notes the conversation that follows each answer; a tap then opens that conversation, reports
 * the answer and destroys the panel.
 */
#include "core/events/click_binding.h"
#include "core/game/collaborators.h"
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/text.h"
#include "screens/dialogue/dialogue_tables.h"

namespace sb {

/// Offers two to four answers, as "info/1" to "info/4", and reports the one that is tapped.
class readSeleInfoPanel final : public Component, public ChoicePanel {
public:
    static inline Handle<readSeleInfoPanel> instance;

    int SeleIndex = 0;  ///< The chosen answer, from 1.

    static void describe(Schema<readSeleInfoPanel>& schema) {
        schema.child("info", &readSeleInfoPanel::talk);
    }

    void showTalk(int id, Callback<int> chosen, int optionCount) override {
        callB = std::move(chosen);
        // A count out of range is logged and becomes four, so the panel still opens.
        if (optionCount < 2 || optionCount > mostAnswers) {
            log::error("choice {} cannot have {} answers", id, optionCount);
            optionCount = mostAnswers;
        }
        const List<std::string> cells = seleInfos::getTalkList(id);
        for (int i = 0; i < mostAnswers; ++i) {
            buttons[i]->setActive(i < optionCount);
            if (i < optionCount && cells.hasIndex(i)) showSeleData(i, cells[i]);
        }
    }

private:
    static constexpr int mostAnswers = 4;

    void onCreate() override {
        instance = this;
        for (int number = 1; number <= mostAnswers; ++number) {
            buttons.push_back(talk->find(std::to_string(number)));
            NewEventInterface::AddOnEvent(buttons.back(), {this, &readSeleInfoPanel::SeleClick});
        }
    }

    void showSeleData(int index, const std::string& cell) {
        const std::optional<NumberedText> answer = NumberedText::parse(cell);
        if (!answer) return log::error("the answer \"{}\" is malformed", cell);
        // A cell "12|Yes" puts "Yes" on the button and keeps 12 as the conversation to open after
        // it.
        OverTalkID[index] = answer->number;
        buttons[index]->find("Text")->get<Text>()->text = answer->text;
    }

    void SeleClick(Object& tapped) {
        // Doubles as a lock: once an answer is chosen, further taps can neither change it nor call
        // back again.
        if (SeleIndex != 0) return;
        audioManager::playButtonSound();
        // The buttons are stored from 0, so a tap on "info/3" finds index 2 and gives answer 3.
        SeleIndex = buttons.indexOf(tapped) + 1;
        if (const int followUp = OverTalkID[SeleIndex - 1]) GameManager::showTalk(followUp, {});
        callB(SeleIndex);
        object().destroy();
    }

    Handle<Object> talk;
    List<Handle<Object>> buttons;
    List<int> OverTalkID = List<int>(mostAnswers, 0);  ///< The conversation after each answer, or 0.
    Callback<int> callB;
};
SB_COMPONENT(readSeleInfoPanel);

}  // namespace sb
