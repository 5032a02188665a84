#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "bake/files.h"

namespace sb::bake {

/// A rectangle of a sheet, in its units, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A rectangle of whole pixels.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied ARGB pixels that show one box of a sheet.
class Raster {
public:
    enum class Blend { over, wherePainted };

    /// Transparent, with about `scale` pixels to a unit.
    Raster(const Box& box, double scale);

    const Box& box() const { return box_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const uint32_t> pixels() const { return pixels_; }
    bool opaque() const;
    /// The smallest area that holds all that is not transparent.
    std::optional<Area> painted() const;
    Box boxOf(const Area& area) const;
    /// The area may reach outside, where it is transparent.
    Raster cut(const Area& area) const;

    /// Draws SVG markup that belongs to a sheet with the view box `frame`.
    void draw(const std::string& drawing, const Box& frame);
    /// Lays another raster of the same sheet on this one.
    void paint(const Raster& other, Blend blend);
    void savePng(const Path& file);

private:
    Raster(const Box& box, int width, int height);

    Box box_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace sb::bake
