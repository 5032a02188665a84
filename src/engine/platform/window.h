#pragma once

#include <memory>
#include <string>

#include "engine/base/list.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/input_event.h"

namespace sb {

/// Shows the canvas, letterboxed, and collects what the player does. One exists at a time.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1136;
        int height = 640;
        bool offscreen = false;  ///< For screenshots: needs no display, keeps its size and gets no input.
    };

    /// Having no display is an `Error`.
    explicit Window(const Options& options);
    ~Window();

    /// The input since the last call. When there is none, waits that long for some, or for the window to
    /// need drawing.
    List<InputEvent> takeInput(double waitSeconds = 0);
    bool closeRequested() const;
    /// Switches `Text` events, and with them any input method or on-screen keyboard. Off at first.
    void setTextInput(bool on);

    /// What to reset a `DrawList` with.
    float pixelsPerUnit() const;
    /// Shows the list unless the window shows the same already, and says whether it drew.
    bool present(const DrawList& list);
    /// Has those of these that are not ready to be drawn read in the background, if memory allows, and
    /// uploads every one that has been read. Says whether all are ready.
    bool readAhead(const List<SpriteRef>& pictures);
    /// What the textures that are kept for drawing take. The driver may hold them in the process's heap.
    long textureBytes() const;
    /// The list last presented, at the window's size.
    Pixels screenshot();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sb
