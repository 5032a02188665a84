/*
 * Turns each SDL event into zero, one or two engine events, appended to the caller's list. The
 * last pointer position is kept between calls, because wheel, key, text and leave events are sent
 * with it as well.
 */
#include "engine/platform/input_translator.h"

namespace sb {
namespace {

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key and so acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::None;
    }
}

}  // namespace

void InputTranslator::translate(const SDL_Event& event, const Letterbox& letterbox, float density,
                                List<InputEvent>& out) {
    using enum InputEvent::Type;
    const auto moveTo = [&](float x, float y) {
        // SDL's whole coordinates name a point, and the half aims at its middle: 10 at a density
        // of 2 becomes pixel 21.
        pointer_ = letterbox.toCanvas(Vec2{x + 0.5f, y + 0.5f} * density);
    };
    const auto add = [&](InputEvent::Type type) -> InputEvent& {
        // The reference lets the caller fill in the wheel, key or text. It is meant for use at
        // once, before the list grows again.
        return out.emplace_back(InputEvent{type, pointer_});
    };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            moveTo(event.motion.x, event.motion.y);
            add(PointerMove);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped before moveTo, so they do not even update the pointer.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            moveTo(event.button.x, event.button.y);
            add(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp);
            // A lifted finger hovers over nothing.
            if (event.type == SDL_MOUSEBUTTONUP && event.button.which == SDL_TOUCH_MOUSEID) add(PointerLeave);
            break;
        case SDL_MOUSEWHEEL: add(Wheel).wheel = {event.wheel.preciseX, event.wheel.preciseY}; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without an engine name produce nothing here; typed characters come as
            // SDL_TEXTINPUT. SDL repeats the key-down event while a key is held, and each repeat
            // is passed on.
            if (const Key key = keyOf(event.key.keysym.sym); key != Key::None) {
                add(event.type == SDL_KEYDOWN ? KeyDown : KeyUp).key = key;
            }
            break;
        case SDL_TEXTINPUT: add(Text).text = event.text.text; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) add(PointerLeave);
            break;
        default: break;
    }
}

}  // namespace sb
