/*
 * Shows two sliders that start at the audio manager's present volumes and pass every change
 * straight back to it. Both share one handler, and the panel keeps no volume of its own.
 */
#include "core/events/click_binding.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/slider.h"

namespace sb {

/// Two sliders for the volume of the music and of the effects.
class voicePanel final : public PopUp {
public:
    static void describe(Schema<voicePanel>& schema) {
        schema.child("root/close", &voicePanel::close_btn1);
        schema.child("root/mainVoice", &voicePanel::slider_mainVoice);
        schema.child("root/effectVoice", &voicePanel::effect_voice);
        schema.method("onClick", &voicePanel::onClick);
        schema.method("onSliderChang", &voicePanel::onSliderChang);
    }

private:
    void onCreate() override {
        makeModal();
        popIn();
        EventInterface::AddOnEvent(close_btn1, object(), "onClick", "onClick");
        for (Object& slider : {slider_mainVoice, effect_voice}) {
            // The value is set before the handler is bound, so that this first setting does not
            // arrive as a change by the player. The comparison gives true for the music and false
            // for the effects.
            slider.get<Slider>()->setValue(audioManager::GetVolume(slider_mainVoice == slider));
            EventInterface::AddOnEvent(slider, object(), "onSliderChang", "onSliderChang");
        }
    }

    void onClick(Object& tapped) {
        audioManager::playButtonSound();
        if (close_btn1 == tapped) popOut(0.3f);
    }

    void onSliderChang(Object& slider) {
        // The same flag as in onCreate picks the volume, so the two places must agree.
        audioManager::SetVolume(slider.get<Slider>()->value(), slider_mainVoice == slider);
    }

    Handle<Object> close_btn1;
    Handle<Object> slider_mainVoice;
    Handle<Object> effect_voice;
};
SB_COMPONENT(voicePanel);

}  // namespace sb
