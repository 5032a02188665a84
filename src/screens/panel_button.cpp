#include "core/events/click_binding.h"
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"

namespace sb {

/// A button that opens a one-off panel for which no screen's class has a button of its own.
class PanelButton final : public Component {
public:
    static void describe(Schema<PanelButton>& schema) {
        schema.field("panel", &PanelButton::panel);
        schema.field("layer", &PanelButton::layerPath);
    }

private:
    void onCreate() override { NewEventInterface::bindTap(object(), {this, &PanelButton::open}, true); }

    void open() {
        audioManager::playButtonSound();
        if (!opened) opened = PanelManager::openOnLayer(panel, layerPath);
    }

    std::string panel;
    std::string layerPath = layer::ui;
    Handle<Object> opened;
};
SB_COMPONENT(PanelButton);

}  // namespace sb
