#pragma once

#include "engine/scene/action.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace sb {

/// One line that the player types, shown in the child "Text"; the child "Placeholder" shows while it is
/// empty.
class InputField : public Component, public PointerHandler {
public:
    static void describe(Schema<InputField>& schema);

    std::string text;
    int characterLimit = 0;  ///< 0 for none.
    bool digitsOnly = false;
    bool interactable = true;
    List<Action> onEditEnd;
    Signal<const std::string&> editEnded;  ///< On Enter, on Escape and on a press elsewhere.

    bool editing() const { return editing_ && interactable; }

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;
    bool takesKeys() const override { return editing(); }
    void onKey(const InputEvent& event) override;

private:
    void onCreate() override;
    void onLateFrame() override { showText(); }
    void onDisable() override;

    void insert(std::u32string& characters, char32_t character);
    void endEdit();
    void showText();

    Handle<Text> label_;
    Handle<Object> placeholder_;
    int caret_ = 0;
    double lastEdit_ = 0;
    bool editing_ = false;
    bool untouched_ = false;  ///< Nothing has been typed since the press.
};

}  // namespace sb
