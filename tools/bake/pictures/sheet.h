#pragma once

#include <array>
#include <mutex>

#include "bake/pictures/raster.h"
#include "bake/pictures/svg_file.h"

namespace sb::bake {

/// One picture of a sheet: the sheet's own, or a part.
struct Picture {
    std::string id;  ///< Empty for the sheet's own.
    std::string place;
    std::string drawing;
    std::optional<Box> box;  ///< None: cropped to what it paints.
    bool lit = true;
    std::array<double, 4> slice{};
    int columns = 0;  ///< Zero if it is not cut into tiles.
    int rows = 0;
};

/// An SVG source taken apart into pictures that can be drawn each on its own, from any thread.
class Sheet {
public:
    Sheet(const Source& source, const Props& props, double scale);

    const Box& frame() const { return frame_; }
    const std::vector<std::string>& aliases() const { return aliases_; }
    /// The sheet's own first, then the parts in the order of painting.
    const std::vector<Picture>& pictures() const { return pictures_; }

    /// Everything that decides the pixels of a picture.
    std::string inputsOf(const Picture& picture) const;
    /// None for a sheet that paints nothing outside its parts.
    std::optional<Raster> render(const Picture& picture) const;

private:
    Raster renderBox(const Picture& part) const;
    Raster renderCropped(const Picture& part) const;
    const Raster& light() const;

    double scale_;
    Box frame_;
    std::vector<std::string> aliases_;
    std::vector<Picture> pictures_;
    std::string lightDrawing_;
    mutable std::mutex lightMutex_;
    mutable std::optional<Raster> light_;
};

}  // namespace sb::bake
