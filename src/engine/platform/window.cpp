/*
 * Runs an SDL window and its renderer, turns SDL's events into input, and paints a draw list when
 * there is something new to show. Taking input passes each event through the state, which also
 * notes a request to close and marks the window stale when its contents have to be drawn again.
 * Presenting compares the list with the one last shown and skips the work if neither it nor the
 * window has changed. The list is kept, so a screenshot can paint it once more and read it back.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/input_translator.h"
#include "engine/platform/painter.h"

namespace sb {
namespace {

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a window that nobody can see.
std::string displayDrivers() {
    // An explicit choice is passed on as it is. Otherwise, with both displays present, the result
    // is "x11,wayland", which SDL tries in that order.
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    List<std::string> drivers;
    if (isSet("DISPLAY")) drivers.push_back("x11");
    if (isSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (drivers.empty()) fail("there is no display to open a window on (DISPLAY is not set)");
    return join(drivers, ",");
}

/// Keeps SDL's video system running.
struct Video {
    // The hints come before the video system starts, because SDL picks its driver then. Offscreen,
    // displayDrivers is not called, so a missing display is no failure.
    explicit Video(bool offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displayDrivers().c_str(),
                                SDL_HINT_OVERRIDE);
        // SDL turns Ctrl-C into a request to close, which only a real window's loop hears.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also counts as input.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("the display cannot be opened: {}", SDL_GetError());
        // SDL may begin with text input on, while setTextInput promises that it is off at first.
        SDL_StopTextInput();
        // Takes effect when a window is created, so it has to be set before openWindow runs.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Shuts SDL down completely only when no other subsystem, such as audio, is still running.
        if (!SDL_WasInit(0)) SDL_Quit();
    }
};

SDL_Window* openWindow(const Window::Options& options) {
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("the window cannot be opened: {}", SDL_GetError());
    return window;
}

// On screen, presenting waits for the display's refresh, which paces the caller; offscreen there
// is nothing to wait for.
SDL_Renderer* openRenderer(SDL_Window* window, bool offscreen) {
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) fail("OpenGL cannot be started: {}", SDL_GetError());
    return renderer;
}

}  // namespace

// The order of the members matters: each needs those before it, and they are destroyed in reverse,
// so the painter goes before the renderer, the renderer before the window, and SDL's video last.
struct Window::State {
    explicit State(const Options& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(openWindow(options)),
          renderer(openRenderer(window.get(), offscreen)),
          painter(renderer.get()) {}

    SDL_Point outputSize() const {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    Letterbox letterbox() const {
        const SDL_Point size = outputSize();
        return {size.x, size.y};
    }

    void handle(const SDL_Event& event, List<InputEvent>& input) {
        closeRequested |= event.type == SDL_QUIT;
        // A reset device has lost its textures, so the painter drops them and the same list must
        // be painted again.
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            painter.forgetTextures();
            stale = true;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const int change = event.window.event;
            // Added to the flag, not assigned, so that a later event of the same batch cannot
            // clear it before the next present.
            stale |= change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     change == SDL_WINDOWEVENT_RESTORED;
        }
        // Pointer positions come in window points but the letterbox is in pixels. A window 1136
        // points wide with 2272 pixels gives a factor of 2. Starting from 1 and taking the maximum
        // avoids a division by zero.
        int points = 1;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        translator.translate(event, letterbox(), static_cast<float>(outputSize().x) / std::max(points, 1),
                             input);
    }

    bool offscreen;
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
    InputTranslator translator;
    DrawList shown;
    bool stale = true;
    bool closeRequested = false;
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options)) {}

Window::~Window() = default;

// Only the first event is waited for; the rest of the queue is then emptied without waiting. An
// event that yields no input also ends the wait, so the list may be empty.
List<InputEvent> Window::takeInput(double waitSeconds) {
    List<InputEvent> input;
    SDL_Event event;
    // Rounded up, so that a wait of 0.4 ms becomes 1 ms and not 0, which would keep the caller
    // spinning. Negative waits become 0, and an hour is the most.
    const int milliseconds = static_cast<int>(std::ceil(std::clamp(waitSeconds, 0.0, 3600.0) * 1000));
    for (bool more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) {
        state_->handle(event, input);
    }
    return input;
}

// Once true, it stays true.
bool Window::closeRequested() const {
    return state_->closeRequested;
}

void Window::setTextInput(bool on) {
    if (on == static_cast<bool>(SDL_IsTextInputActive())) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

float Window::pixelsPerUnit() const {
    return state_->letterbox().pixelsPerUnit();
}

// Offscreen, a new list is only stored, yet the answer is still true.
bool Window::present(const DrawList& list) {
    if (!state_->stale && list == state_->shown) return false;
    state_->shown = list;
    state_->stale = false;
    // Offscreen, nobody sees a frame until it is asked for as a screenshot.
    if (!state_->offscreen) {
        state_->painter.paint(list, state_->letterbox());
        SDL_RenderPresent(state_->renderer.get());
    }
    return true;
}

bool Window::readAhead(const List<SpriteRef>& pictures) {
    return state_->painter.readAhead(pictures);
}

long Window::textureBytes() const {
    return state_->painter.textureBytes();
}

Pixels Window::screenshot() {
    // Presenting leaves the back buffer undefined, so the frame is drawn again.
    state_->painter.paint(state_->shown, state_->letterbox());
    const SDL_Point size = state_->outputSize();
    Pixels pixels(size.x, size.y);
    // Read before any present, while the back buffer still holds what was just painted. The rows
    // are packed without padding, as in Pixels.
    if (SDL_RenderReadPixels(state_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             size.x * static_cast<int>(sizeof(Rgba))) != 0) {
        fail("the screen cannot be read: {}", SDL_GetError());
    }
    return pixels;
}

}  // namespace sb
