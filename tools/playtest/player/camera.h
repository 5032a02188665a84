#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/pixels.h"

namespace sb {

class DrawList;
class Window;

/// Takes pictures of the running game. Nothing is drawn, and no graphics driver starts, before the first.
class Camera {
public:
    explicit Camera(int width = 1136, int height = 640);
    ~Camera();

    /// `drawOver` may add to the frame.
    Pixels shoot(const std::function<void(DrawList&)>& drawOver = {});
    /// As a PNG file, in a folder that is made if need be.
    void save(const std::string& path);

private:
    int width_;
    int height_;
    std::unique_ptr<Window> window_;
};

/// Makes the folder if need be. A failure is an `Error`.
void writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace sb
