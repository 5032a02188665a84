// Steps that last as long as an animation, and what clears one away.

#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Shows pictures one after the other, and completes with the last still showing.
class playImageAni final : public baseGuizi {
public:
    static void describe(Schema<playImageAni>& schema) {
        schema.field("images", &playImageAni::images);
        schema.field("showTime", &playImageAni::showTime);
        schema.child(".", &playImageAni::myImage);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!images.empty(), "has no images");
    }

private:
    void onEnable() override {
        if (images.empty()) return log::error("{} has no images", path());
        timerManager::cancelTimer(timerID);
        index = 0;
        showPicture();
    }

    void showPicture() {
        myImage->sprite = images[index];
        myImage->setNativeSize();
        const float oneShow = showTime / static_cast<float>(images.size());
        timerID = timerManager::addTimer(oneShow, {this, &playImageAni::goOn});
    }

    void goOn() { ++index == images.size() ? onOpen() : showPicture(); }

    List<SpriteRef> images;
    float showTime = 0;  ///< Of all of them together.
    Handle<Image> myImage;
    int index = 0;
    int timerID = 0;
};

/// An operation that waits for a time, perhaps to a sound.
class TimedStep : public baseGuizi {
public:
    static void describe(Schema<TimedStep>& schema) {
        schema.field("time", &TimedStep::time);
        schema.field("hasVoide", &TimedStep::hasVoide);
        schema.field("voideName", &TimedStep::voideName);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!hasVoide || audio().hasClip(sound()), fmt::format("\"{}\" is no sound", voideName));
    }

protected:
    void playSound() const {
        if (hasVoide) audioManager::PlaySoundEffect(sound());
    }

    float time = 0;

private:
    std::string sound() const { return "music/" + voideName; }

    bool hasVoide = false;
    std::string voideName;
};

/// Its time runs only while it is shown, and it completes only if its prerequisites hold by then.
class playani final : public TimedStep {
public:
    static void describe(Schema<playani>& schema) {
        schema.field("playingHeidReturnBtn", &playani::playingHeidReturnBtn);
    }

private:
    void onEnable() override {
        if (timeID != 0) return;
        timeID = addTimer(time);
        playSound();
        if (playingHeidReturnBtn) heidRetuenBtn();
    }

    void onTimer(int, int) override {
        timeID = 0;
        if (GetCanOp()) OtherCheck();
        if (playingHeidReturnBtn) showRetuenBtn();
    }

    bool playingHeidReturnBtn = false;
    int timeID = 0;
};

/// Completes after its time, come what may.
class playani_awake final : public TimedStep {
    void onEnable() override {
        playSound();
        timerManager::addTimer(time, {this, &playani_awake::OtherCheck});
    }
};

/// Ends an animation overlay: tells its `animCB`, and destroys it.
class destoryOtherOBJ final : public Component {
public:
    static void describe(Schema<destoryOtherOBJ>& schema) { schema.field("obj", &destoryOtherOBJ::obj); }

private:
    void onStart() override {
        obj->call("OverCB");
        if (obj) obj->destroy();
    }

    Handle<Object> obj;
};

/// Destroys its object after a time.
class flymaozi final : public Component {
public:
    static void describe(Schema<flymaozi>& schema) { schema.field("destoryTime", &flymaozi::destoryTime); }

private:
    void onStart() override { timerManager::addTimer(destoryTime, {&object(), &Object::destroy}); }

    float destoryTime = 0;
};

}  // namespace

SB_COMPONENT_BASE(TimedStep);
SB_COMPONENT(playImageAni);
SB_COMPONENT(playani);
SB_COMPONENT(playani_awake);
SB_COMPONENT(destoryOtherOBJ);
SB_COMPONENT(flymaozi);

}  // namespace sb
