#include "core/game/game_manager.h"
#include "core/save/resets.h"
#include "screens/title/title_screen.h"

namespace sb {

/// Asks before it clears all progress and returns to the title screen.
class restartPanel final : public ResetDialog {
    void onStart() override { open(8); }

    void answered(bool confirmed) override {
        if (confirmed) {
            reData::clearAllData();
            GameManager::goHome("");
        } else {
            dismiss();
            homePanel::showIfPresent();
        }
    }
};
SB_COMPONENT(restartPanel);

}  // namespace sb
