/*
 * Holds two pop-up panels and a sliding strip, which share no state. The pop-ups bind their
 * buttons in `onCreate` and leave through `popOut`, except that a link in `aboutPanel` destroys
 * the panel directly. `showGX` stays in place and moves its strip in and out with tweens, so its
 * methods have to allow for a slide that is still running.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/tween/tween.h"
#include "screens/title/title_screen.h"

namespace sb {

/// Says who made the game, with links to the maker's pages.
class aboutPanel final : public PopUp {
public:
    static void describe(Schema<aboutPanel>& schema) {
        schema.child("root/close", &aboutPanel::close_btn);
        schema.child("root/btn", &aboutPanel::gotoFSBOOK);
        schema.field("pjBtn", &aboutPanel::pjBtn);
        schema.field("infoBtn", &aboutPanel::infoBtn);
        schema.field("moGameBtn", &aboutPanel::moGameBtn);
        schema.field("homeAdds", &aboutPanel::homeAdds);
        schema.method("onClick", &aboutPanel::onClick);
        schema.method("Click", &aboutPanel::Click);
    }

private:
    void onCreate() override {
        popIn();
        // The close button has a handler of its own, since closing animates the panel away and
        // brings the title panel back, while a link does neither.
        EventInterface::AddOnEvent(close_btn, object(), "onClick", "onClick");
        for (Object& link : {gotoFSBOOK, pjBtn, infoBtn, moGameBtn}) {
            NewEventInterface::AddOnEvent(link, {this, &aboutPanel::Click});
        }
    }

    // Closing by the button: the panel pops out over 0.4 and the home panel is shown without
    // waiting for that to end.
    void onClick() {
        audioManager::playButtonSound();
        popOut(0.4f);
        homePanel::showIfPresent();
    }

    // Finds the action by comparing the tapped object with each handle. `infoBtn` and `moGameBtn`
    // share one action.
    void Click(Object& tapped) {
        if (gotoFSBOOK == tapped) {
            device().openUrl(settings().text("social_page"));
        } else if (pjBtn == tapped) {
            GameManager::goToPJ();
        } else if (homeAdds == tapped) {
            device().openUrl(settings().text("home_page"));
        } else if (moGameBtn == tapped || infoBtn == tapped) {
            GameManager::moGame();
        }
        // Reached after every branch, and also when the tapped object matches none of them, so a
        // call to `Click` always removes the panel.
        object().destroy();
    }

    Handle<Object> close_btn;
    Handle<Object> gotoFSBOOK;  ///< The maker's social page.
    Handle<Object> pjBtn;       ///< Rates the game.
    Handle<Object> infoBtn;
    Handle<Object> moGameBtn;
    Handle<Object> homeAdds;  ///< The maker's web site. Only scene data can bind it to `Click`.
};
SB_COMPONENT(aboutPanel);

/// An introduction in five pages, the interface texts 6 to 10. The reset dialogs own most of those ids,
/// so it stands in no scene.
class JSPanel final : public PopUp {
public:
    static void describe(Schema<JSPanel>& schema) {
        schema.child("root/last", &JSPanel::Last_btn);
        schema.child("root/next", &JSPanel::Next_btn);
        schema.child("root/close", &JSPanel::close_btn1);
        schema.child("root/biaoti", &JSPanel::TitleText);
        schema.child("root/neirong", &JSPanel::contentText);
        schema.method("onClick", &JSPanel::onClick);
    }

private:
    static constexpr int pageCount = 5;

    void onCreate() override {
        popIn();
        for (Object& button : {Last_btn, Next_btn, close_btn1}) {
            EventInterface::AddOnEvent(button, object(), "onClick", "onClick");
        }
        setLabel(TitleText, 11);
        showPage();
    }

    // The page number is not checked here. It stays within 1 to `pageCount` because `showPage`
    // switches off the arrow that would lead past either end.
    void onClick(Object& tapped) {
        audioManager::playButtonSound();
        if (Last_btn == tapped) --nowPage;
        if (Next_btn == tapped) ++nowPage;
        if (close_btn1 == tapped) popOut(0.4f);
        // Also runs after a tap on the close button, where it sets the same page again while the
        // panel pops out.
        showPage();
    }

    void showPage() {
        // This must run after each change of `nowPage`, as the two arrows are what keeps it in
        // range. A new page count needs a matching run of text ids.
        Last_btn->setActive(nowPage != 1);
        Next_btn->setActive(nowPage != pageCount);
        // Page 1 shows text 6 and page 3 shows text 8.
        setLabel(contentText, nowPage + 5);
    }

    Handle<Object> Last_btn;
    Handle<Object> Next_btn;
    Handle<Object> close_btn1;
    Handle<Object> TitleText;
    Handle<Object> contentText;
    int nowPage = 1;
};
SB_COMPONENT(JSPanel);

/// A strip of credits, "gx", that slides in from where scene data has parked it.
class showGX final : public Component {
public:
    static void describe(Schema<showGX>& schema) {
        schema.child("gx", &showGX::root);
        schema.child("gx/closeBtn", &showGX::closeBtn);
        schema.child("about_btn", &showGX::about_btn);
        schema.method("Click11", &showGX::Click11);
    }

private:
    void onStart() override {
        for (Object& button : {about_btn, closeBtn})
            NewEventInterface::AddOnEvent(button, {this, &showGX::Click11});
        // Remembers the parked place before any slide has moved the strip; `slideOut` returns to
        // its x. Read later, it could be a place halfway along.
        startPOS = root->position;
    }

    void Click11(Object& tapped) {
        if (about_btn == tapped) slideIn();
        if (closeBtn == tapped) slideOut();
    }

    void slideIn() {
        // Or the strip would vanish when the slide that this one interrupts was due to end.
        closing.kill();
        // The strip is hidden at the end of each slide out, so it has to be shown again before it
        // moves.
        root->show();
        tween::moveX(root, 28, 0.5f).ease(Ease::OutBack);
    }

    void slideOut() {
        // A second tap on the close button during the slide out changes nothing. After `slideIn`
        // has killed that slide, closing works again.
        if (closing.active()) return;
        // Hiding waits for the end of the tween, so the strip stays visible on its way out.
        closing = tween::moveX(root, startPOS.x, 0.5f).ease(Ease::InBack).onComplete({&*root, &Object::hide});
    }

    Handle<Object> root;
    Handle<Object> closeBtn;
    Handle<Object> about_btn;
    Vec2 startPOS;
    // The running slide out, kept so that `slideIn` can stop it together with its callback and
    // `slideOut` can tell that it is under way.
    Tween closing;
};
SB_COMPONENT(showGX);

}  // namespace sb
