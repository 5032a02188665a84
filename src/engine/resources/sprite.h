#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/resources/picture_codec.h"
#include "engine/resources/pixels.h"

namespace sb {

/// The margins of a picture that keep their width when it is resized, in canvas units.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(Border, Border) = default;
};

/// A named picture. Its file is not read until somebody needs its pixels.
class Sprite {
public:
    /// All that is known of a picture without reading it.
    struct Info {
        std::string name;
        Vec2 size;
        Vec2 origin;
        Border border;
    };

    Sprite(Info info, std::string file);
    Sprite(Info info, Pixels pixels);
    /// One pixel to a canvas unit.
    explicit Sprite(Pixels pixels, std::string name = {});
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// The last segment of its resource name.
    const std::string& name() const { return info_.name; }
    /// In canvas units.
    Vec2 size() const { return info_.size; }
    /// Where its centre was drawn on its sheet, from the sheet's centre.
    Vec2 origin() const { return info_.origin; }
    Border border() const { return info_.border; }

    /// Where its pixels come from, unless they were given. Never changes.
    const std::string& file() const { return file_; }
    /// Whether its pixels have been read from the file, given, or painted on.
    bool hasPixelsInMemory() const { return !pixels_.empty(); }
    /// Reads the file if need be, and keeps the result. A damaged file is logged and comes out as a checker
    /// that is seen but never hit.
    const Pixels& pixels() const;
    /// The pixels for a caller who needs them once: the sprite keeps nothing more than it had. Read from the
    /// file, they may come out smaller, down to `atLeast`, and say so.
    DecodedPicture copyOfPixels(ReadSize atLeast = {}) const;
    /// The pixels to paint on. Ask again for every change: that is how the screen learns of it.
    Pixels& edit();
    int revision() const { return revision_; }

    /// From 0 to 1, at a place given from (0, 0), bottom left, to (1, 1). Outside that it is 0.
    float alphaAt(Vec2 uv) const;

private:
    Info info_;
    std::string file_;
    mutable Pixels pixels_;
    mutable bool damaged_ = false;
    int revision_ = 0;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace sb
