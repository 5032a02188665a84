/*
 * Shows a rating invitation in the language of the device. `onStart` grows the panel and binds its
 * three buttons to `Click`, which closes it and, for one of them, goes on to the rating. The
 * wording is a separate step: `changeText` asks `wordingIn` for four strings and puts them into
 * the four text fields. Nothing in `onStart` calls it, so it has to be called by its schema name.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace sb {
namespace {

// The texts of one language. `wordingIn` fills it by position, so reordering the fields would swap
// texts on the panel without a compile error. The pointers refer to string literals, which last as
// long as the program, so the struct can be copied freely.
struct Wording {
    const char* invitation;
    const char* note;
    const char* refuse;
    const char* rate;
};

// Picks the texts for a language. A language without a case of its own gets the English texts, so
// the result never has empty fields.
Wording wordingIn(Language language) {
    switch (language) {
        case Language::German:
            return {
                "Vielen Dank für das Herunterladen unserer Spiele\n\nEine aufrichtige Einladung zu bewerten",
                "Es wurde Ignorieren bewertet", "abschlagen", "bewerten"};
        case Language::Russian:
            return {"Благодарим Вас за загрузку наших игр\n\nИскреннее приглашение оценить",
                    "Это было оценено Игнорируйте", "отказываться", "оценивать"};
        case Language::ChineseTraditional:
            return {"感謝您下載我們的遊戲\n\n誠懇的邀請給個評價", "已評價請忽略", "拒絕", "評價"};
        case Language::French:
            return {"Merci de télécharger nos jeux\n\nUne invitation sincère à évaluer",
                    "Il a été évalué Ignorer", "refuser", "évaluer"};
        // Plain Chinese shares the simplified texts; the traditional script has its own case
        // above. A new language needs a case with all four strings in the order of the struct.
        case Language::Chinese:
        case Language::ChineseSimplified:
            return {"感谢您下载我们的游戏\n\n诚恳的邀请给个评价", "已评价请忽略", "拒绝", "评价"};
        case Language::Japanese:
            return {"私たちのゲームをダウンロードしていただき、ありがとうございます\n\n評価する誠実な招待状",
                    "無視することが評価されました", "断ります", "評価します"};
        case Language::Korean:
            return {"우리의 게임을 다운로드 해 주셔서 감사합니다\n\n성실한 초대 평가할", "무시이 평가되었다",
                    "거부", "평가"};
        default:
            return {"Thank you for downloading our game\n\nSincere invitation to an evaluation",
                    "Has been rated please ignore", "Refuse", "Evaluation"};
    }
}

}  // namespace

/// Invites the player to rate the game in the store, and remembers nothing of the answer.
class PJPanel final : public Component {
public:
    static void describe(Schema<PJPanel>& schema) {
        schema.child("bg/jujue", &PJPanel::jujue_btn);
        schema.child("bg/goto", &PJPanel::pj_btn);
        schema.child("bg/close", &PJPanel::close_btn);
        schema.field("tex1", &PJPanel::tex1);
        schema.field("tex2", &PJPanel::tex2);
        schema.field("btnText1", &PJPanel::btnText1);
        schema.field("btnText2", &PJPanel::btnText2);
        schema.method("Click", &PJPanel::Click);
        schema.method("changeText", &PJPanel::changeText);
    }

private:
    void onStart() override {
        // Brings the background to full size over 0.5. The size it starts from is whatever the
        // scene has set.
        tween::scale(find("bg"), 1, 0.5f);
        for (Object& button : {jujue_btn, pj_btn, close_btn}) {
            EventInterface::AddOnEvent(button, object(), "Click", "onClick");
        }
    }

    // All three buttons close the panel, so refusing and closing have the same effect. Only
    // `pj_btn` leads on to the rating, after the panel has been told to go.
    void Click(Object& tapped) {
        audioManager::playButtonSound();
        object().destroy();
        if (pj_btn == tapped) GameManager::goToPJ();
    }

    // Reads the language at the time of the call, so a later change of language shows only after
    // another call. Until the first call the four fields keep the texts that the scene gave them.
    void changeText() {
        const Wording wording = wordingIn(device().language());
        tex1->text = wording.invitation;
        // The note is set whatever the player did before, as this panel keeps no record of earlier
        // ratings.
        tex2->text = wording.note;
        btnText1->text = wording.refuse;
        btnText2->text = wording.rate;
    }

    Handle<Object> jujue_btn;  ///< Refuses.
    Handle<Object> pj_btn;     ///< Rates.
    Handle<Object> close_btn;
    Handle<Text> tex1;
    Handle<Text> tex2;
    Handle<Text> btnText1;
    Handle<Text> btnText2;
};
SB_COMPONENT(PJPanel);

}  // namespace sb
