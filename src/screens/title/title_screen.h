#pragma once

#include "engine/scene/component.h"

namespace sb {

class Task;

/// The title screen, whose start also starts the save store, the game manager and the music.
class homePanel final : public Component {
public:
    static inline Handle<homePanel> instance;

    static void describe(Schema<homePanel>& schema);
    /// For a panel that closes, and may or may not lie over the title screen.
    static void showIfPresent();

    void show() { root->show(); }
    void hied() { root->hide(); }

private:
    void onStart() override;

    void Click(Object& tapped);
    void open(const std::string& panel);
    void callbc(bool isOk);
    void initInventory();
    Task playMainMusic();
    /// Asks the game-info server whether to show our other games.
    Task UploadConfig();

    Handle<Object> root;
    Handle<Object> start_btn;
    Handle<Object> MoreGame_btn;
    Handle<Object> dianZan_btn;  ///< Rates the game.
    Handle<Object> voice_btn;
    Handle<Object> about_btn;
    Handle<Object> reData_btn;
    Handle<Object> feaceBook_btn;
    Handle<Object> wb_btn;
    Handle<Object> shareBtn;
};

}  // namespace sb
