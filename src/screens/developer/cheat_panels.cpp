// Short cuts for developers. No player's scene holds any of them.

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/panels/pop_up.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/input_field.h"

namespace sb {
namespace {

void opensPanel(Object& button, Component& owner, const char* panel) {
    NewEventInterface::AddOnEvent(button, {&owner, [panel] { PanelManager::openOnLayer(panel, layer::ui); }});
}

/// Nothing that means something in a resource's path or in a saved list.
bool isPlainName(std::string_view text) {
    return text.find_first_of("/\\.,|") == text.npos &&
           std::none_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

/// A row of buttons that open the input panels, and fold away behind the first.
class JSZ final : public Component {
public:
    static void describe(Schema<JSZ>& schema) {
        schema.field("btn1", &JSZ::btn1);
        schema.field("btn2", &JSZ::btn2);
        schema.field("btn3", &JSZ::btn3);
        schema.field("btn4", &JSZ::btn4);
    }

private:
    void onStart() override {
        NewEventInterface::AddOnEvent(btn2, {this, &JSZ::fold});
        opensPanel(btn3, *this, "Prefabs/DBug_load");
        opensPanel(btn4, *this, "Prefabs/DBug_getitem");
    }

    void fold() {
        btn1->show();
        for (Object& button : {btn2, btn3, btn4}) button.hide();
    }

    Handle<Object> btn1;
    Handle<Object> btn2;
    Handle<Object> btn3;
    Handle<Object> btn4;
};
SB_COMPONENT(JSZ);

/// Two buttons that open the input panels.
class dbugPanel final : public Component {
public:
    static void describe(Schema<dbugPanel>& schema) {
        schema.child("1", &dbugPanel::btn1);
        schema.child("2", &dbugPanel::btn2);
    }

private:
    void onStart() override {
        opensPanel(btn1, *this, "Prefabs/DBug_load");
        opensPanel(btn2, *this, "Prefabs/DBug_getitem");
    }

    Handle<Object> btn1;
    Handle<Object> btn2;
};
SB_COMPONENT(dbugPanel);

/// Takes one name, acts on it and closes.
class NamePrompt : public PopUp {
public:
    static void describe(Schema<NamePrompt>& schema) {
        schema.child("root/ok", &NamePrompt::close_btn1);
        schema.child("root/InputField", &NamePrompt::input);
    }

protected:
    virtual void actOn(const std::string& name) = 0;

    static void showPanel(const std::string& name, bool mayDestroyFront) {
        if (!gameSceneManager::instance) return;
        if (!templates().has(gameSceneManager::panelFolder() + name)) {
            return log::warning("this level has no panel \"{}\"", name);
        }
        gameSceneManager::instance->showPanel(name, true, mayDestroyFront);
    }

private:
    void onCreate() override {
        popIn();
        NewEventInterface::AddOnEvent(close_btn1, {this, &NamePrompt::Click});
    }

    void Click() {
        if (closing()) return;
        audioManager::playButtonSound();
        popOut(0.3f);
        if (!isPlainName(input->text)) return log::warning("\"{}\" is not a plain name", input->text);
        if (!input->text.empty()) actOn(input->text);
    }

    Handle<Object> close_btn1;
    Handle<InputField> input;
};
SB_COMPONENT_BASE(NamePrompt);

/// Gives the item of the typed name.
class DBug_getitem final : public NamePrompt {
    void actOn(const std::string& item) override {
        if (gameSceneManager::instance) gameSceneManager::instance->getItem({}, item, 1);
    }
};
SB_COMPONENT(DBug_getitem);

/// Jumps to the view of the typed number.
class Dbug_load final : public NamePrompt {
    void actOn(const std::string& number) override { showPanel("scene" + number, true); }
};
SB_COMPONENT(Dbug_load);

/// Opens any panel of the level by its name.
class DBug_loadTX final : public NamePrompt {
    void actOn(const std::string& panel) override {
        log::info("{}", panel);
        showPanel(panel, false);
    }
};
SB_COMPONENT(DBug_loadTX);

}  // namespace sb
