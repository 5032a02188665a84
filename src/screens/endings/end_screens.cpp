#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/time/timers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/cases/cases.h"

namespace sb {

/// A slideshow that fades from picture to picture, and destroys itself after the last.
class showOverImage final : public Component {
public:
    static void describe(Schema<showOverImage>& schema) {
        schema.field("images", &showOverImage::images);
        schema.field("fadeSpeed", &showOverImage::fadeSpeed);
        schema.field("showSpeed", &showOverImage::showSpeed);
        schema.child(".", &showOverImage::myImage);
    }

private:
    void onStart() override {
        if (images.empty()) return object().destroy();
        showPicture();
    }

    void showPicture() {
        myImage->sprite = images[index];
        myImage->setNativeSize();
        myImage->color.a = 0;
        tween::fade(*myImage, 1, fadeSpeed);
        timerManager::addTimer(showSpeed, {this, &showOverImage::leavePicture});
    }

    void leavePicture() {
        if (++index == images.size()) return object().destroy();
        tween::fade(*myImage, 0, fadeSpeed).onComplete({this, &showOverImage::showPicture});
    }

    List<SpriteRef> images;
    Handle<Image> myImage;
    int index = 0;
    float fadeSpeed = 0;  ///< Seconds, like `showSpeed`.
    float showSpeed = 0;
};
SB_COMPONENT(showOverImage);

/// Marks the game finished, and has a button to the title screen.
class gameOver final : public Component {
public:
    static void describe(Schema<gameOver>& schema) { schema.field("passBtn", &gameOver::passBtn); }

private:
    void onStart() override {
        GameManager::SetIsPassOver();
        NewEventInterface::AddOnEvent(passBtn, {this, [] { GameManager::goHome(""); }});
    }

    Handle<Object> passBtn;
};
SB_COMPONENT(gameOver);

/// Slowly fades in a portrait for each case that is solved.
class gameOverShow final : public Component {
public:
    static void describe(Schema<gameOverShow>& schema) {
        schema.child("player", &gameOverShow::root);
        schema.field("mask", &gameOverShow::mask);
    }

private:
    void onStart() override {
        for (int page = 1; page <= showXiongShou::pageCount; ++page) {
            if (!showXiongShou::pageIsOK(page)) continue;
            Object& portrait = root->find(std::to_string(page));
            portrait.show();
            tween::fade(portrait, 0, 0);
            tween::fade(portrait, 1, 6);
        }
    }

    Handle<Object> root;
    Handle<Object> mask;  ///< Has no effect.
};
SB_COMPONENT(gameOverShow);

/// A death screen with a counter, which offers the way to the title screen after a moment.
class showTip_over final : public Component {
public:
    static void describe(Schema<showTip_over>& schema) {
        schema.child("gotohome", &showTip_over::gotohome);
        schema.child("Text", &showTip_over::counter);
    }

private:
    void onEnable() override {
        NewEventInterface::AddOnEvent(gotohome, {this, &showTip_over::click});
        counter->text = std::to_string(prefs().getInt("deadTimer") + 1000LL);
        timerManager::addTimer(4, {&*gotohome, &Object::show});
    }

    void click() {
        GameManager::cur_level = GameManager::frontEnd;
        scenes().load("loading");
    }

    Handle<Object> gotohome;
    Handle<Text> counter;
};
SB_COMPONENT(showTip_over);

}  // namespace sb
