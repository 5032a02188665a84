/*
 * Draws the scene into an offscreen window and hands the frame back as pixels, or writes it as a
 * PNG. The first shot makes the window, and later ones reuse it.
 */
#include "playtest/player/camera.h"

#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/platform/window.h"
#include "engine/resources/picture_codec.h"
#include "engine/ui/stacking.h"

namespace sb {

Camera::Camera(int width, int height) : width_(width), height_(height) {}

// Stands here because `Window` is only declared in the header, and `unique_ptr` needs the whole
// type to delete it.
Camera::~Camera() = default;

Pixels Camera::shoot(const std::function<void(DrawList&)>& drawOver) {
    if (!window_) {
        window_ =
            std::make_unique<Window>(Window::Options{.width = width_, .height = height_, .offscreen = true});
    }
    DrawList picture;
    picture.reset(window_->pixelsPerUnit());
    drawScene(picture);
    if (drawOver) drawOver(picture);
    window_->present(picture);
    return window_->screenshot();
}

void Camera::save(const std::string& path) {
    writeWholeFile(path, encodePng(shoot()));
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    // If the folder could not be made, the write below fails and reports it.
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByTheWrite);
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) fail("cannot write {}", path);
}

}  // namespace sb
