/*
 * Edits one line of text and shows it through a child label, with a placeholder while it is empty
 * and idle. A press or selection starts editing with the caret at the end, keys change the text,
 * and Enter, Escape or losing the selection ends it. The text is UTF-8 but is decoded for each
 * edit, so the caret and the limit count characters, not bytes.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/ui/hotspot.h"

namespace sb {
namespace {

int lengthOf(const std::u32string& characters) {
    return static_cast<int>(characters.size());
}

}  // namespace

void InputField::describe(Schema<InputField>& schema) {
    schema.field("text", &InputField::text);
    schema.field("characterLimit", &InputField::characterLimit);
    schema.field("digitsOnly", &InputField::digitsOnly);
    schema.field("interactable", &InputField::interactable);
    schema.field("onEditEnd", &InputField::onEditEnd);
    schema.optionalChild("Text", &InputField::label_);
    schema.optionalChild("Placeholder", &InputField::placeholder_);
}

void InputField::onCreate() {
    makeTouchable(object());
    showText();
}

void InputField::onDisable() {
    // Editing stops here without `onEditEnd` or `editEnded`.
    editing_ = false;
    showText();
}

bool InputField::handles(Pointer kind) const {
    return kind == Pointer::Down || kind == Pointer::Click || kind == Pointer::Select ||
           kind == Pointer::Deselect;
}

void InputField::onPointer(const PointerEvent& event) {
    // This comes before the check of `interactable`, so a field that was locked during editing can
    // still end it.
    if (event.kind == Pointer::Deselect) return endEdit();
    if (event.kind == Pointer::Click || !interactable) return;
    editing_ = untouched_ = true;
    caret_ = lengthOf(decodeUtf8(text));
    lastEdit_ = gameClock().now();
}

void InputField::onKey(const InputEvent& event) {
    if (event.key == Key::Enter || event.key == Key::Escape) return endEdit();
    std::u32string characters = decodeUtf8(text);
    // The text may have been shortened from outside since the last key, and inserting past the end
    // would throw.
    caret_ = std::min(caret_, lengthOf(characters));
    switch (event.key) {
        case Key::Backspace:
            if (caret_ > 0) characters.erase(--caret_, 1);
            break;
        // With the caret at the end this erases nothing.
        case Key::Delete: characters.erase(caret_, 1); break;
        case Key::Left: caret_ = std::max(caret_ - 1, 0); break;
        case Key::Right: caret_ = std::min(caret_ + 1, lengthOf(characters)); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = lengthOf(characters); break;
        default: break;
    }
    for (const char32_t character : decodeUtf8(event.text)) insert(characters, character);
    text = encodeUtf8(characters);
    lastEdit_ = gameClock().now();
}

void InputField::insert(std::u32string& characters, char32_t character) {
    // A refused character returns before `untouched_` is cleared, so it does not use up the fresh
    // start.
    if (character < U' ' || (digitsOnly && (character < U'0' || character > U'9'))) return;
    const bool first = std::exchange(untouched_, false);
    // With a limit of 4 and "1234" in the field, typing 5 first gives "5", and 6 then gives "56".
    // If it held "123", typing 4 fills it and a further 5 is ignored.
    if (characterLimit > 0 && lengthOf(characters) >= characterLimit) {
        // Typing into a field that was full already starts it afresh, as a lock of one letter a box needs.
        if (!first) return;
        characters.clear();
        caret_ = 0;
    }
    characters.insert(caret_++, 1, character);
}

void InputField::endEdit() {
    // Clearing the flag first makes a second call do nothing, as when `Deselect` follows Enter.
    if (!std::exchange(editing_, false)) return;
    // A copy, so that listeners get what was entered even if `onEditEnd` changes the text.
    const std::string entered = text;
    perform(onEditEnd);
    editEnded(entered);
}

void InputField::showText() {
    if (placeholder_) placeholder_->setActive(text.empty() && !editing());
    if (!label_) return;
    Text& label = *label_;
    label.wrap = label.tags = false;

    // A line that is too long shows the stretch around the caret.
    std::u32string shown = decodeUtf8(text);
    int caret = editing() ? std::min(caret_, lengthOf(shown)) : 0;
    const float room = label.object().size.x;
    for (label.text = text; room > 0 && shown.size() > 1 && label.preferredWidth() > room;) {
        // Drops one character from the end farther from the caret until the line fits or one is
        // left. With 10 characters and the caret at 8 the first goes and the caret becomes 7; with
        // the caret at 2 the last goes.
        shown.erase(caret > lengthOf(shown) / 2 ? (--caret, 0) : shown.size() - 1, 1);
        label.text = encodeUtf8(shown);
    }
    // Shown for 0.6 of each second, counted from the last edit, so the caret is visible right
    // after a key.
    const bool blinkOn = std::fmod(gameClock().now() - lastEdit_, 1.0) < 0.6;
    label.caret = editing() && blinkOn ? caret : -1;
}

SB_COMPONENT(InputField);

}  // namespace sb
