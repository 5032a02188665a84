/*
 * Reads a sheet into pictures, the whole first and its marked parts after it, and renders them on
 * demand. The constructor turns everything into standalone markup, so rendering needs neither the
 * file nor its nodes. Lights are left out of the pictures' drawings and laid on afterwards from
 * one raster that all renders share. The text from inputsOf stands for the result in the cache, so
 * anything new that affects rendering must be added to it.
 */
#include "bake/pictures/sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/pictures/drawing.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

/// Pixels a unit for the sketch that finds out where a part lies.
constexpr double sketchScale = 0.4;
/// Pixels drawn around a part and then cut off: a blur needs what lies beside the box, and a sketch
/// misses the faintest fringes.
constexpr int margin = 16;

/// The numbers of an attribute, which must be as many as one of `counts`.
std::vector<double> numbers(const Element& element, const char* name, std::initializer_list<size_t> counts) {
    // A missing attribute reads as empty text and yields no numbers, which is why callers list 0
    // among the counts for an optional one.
    const char* text = element.node.attribute(name).value();
    std::vector<double> values;
    bool sound = true;
    for (const std::string& word : split(replaced(text, ",", " "), ' ')) {
        if (word.empty()) continue;
        const auto value = parseFloat(word);
        sound = sound && value;
        // A bad word still adds a value, but the flag makes the whole attribute fail below.
        values.push_back(value.value_or(0));
    }
    if (!sound || std::find(counts.begin(), counts.end(), values.size()) == counts.end()) {
        failAt(element.file->at(element.node), "{}=\"{}\" needs {} numbers", name, text, std::max(counts));
    }
    return values;
}

// The position may be negative, but the size must be positive, since rasters divide by it.
Box boxIn(const Element& element, const char* name) {
    const auto values = numbers(element, name, {4});
    if (values[2] <= 0 || values[3] <= 0) failAt(element.file->at(element.node), "{} has no area", name);
    return {values[0], values[1], values[2], values[3]};
}

Picture pictureOf(const Element& element, const Props& props) {
    Picture picture{.place = element.file->at(element.node),
                    .drawing = drawingOf(*element.file, {element.node}, props)};
    // The mark counts on the element or any ancestor, and by its presence alone:
    // data-unlit="false" turns the light off too.
    for (auto node = element.node; node; node = node.parent()) {
        if (node.attribute("data-unlit")) picture.lit = false;
    }
    if (const auto slice = numbers(element, "data-slice", {0, 1, 4}); !slice.empty()) {
        // A single number serves all four sides, as i % 1 is 0 each time.
        for (size_t i = 0; i < 4; ++i) picture.slice[i] = slice[i % slice.size()];
    }
    if (const auto tiles = numbers(element, "data-tiles", {0, 2}); !tiles.empty()) {
        // Clamped first, because casting a double that does not fit an int is undefined. The cast
        // drops fractions, so 0.5 becomes 0 and is refused below.
        picture.columns = static_cast<int>(std::clamp(tiles[0], 0.0, 1e4));
        picture.rows = static_cast<int>(std::clamp(tiles[1], 0.0, 1e4));
        if (picture.columns == 0 || picture.rows == 0) failAt(picture.place, "data-tiles makes no tile");
    }
    return picture;
}

std::string describe(const Box& box) {
    return fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height);
}

}  // namespace

Sheet::Sheet(const Source& source, const Props& props, double scale) : scale_(scale) {
    const SvgFile file(source);
    const Element root{&file, file.root()};
    frame_ = boxIn(root, "viewBox");
    if (const auto names = root.node.attribute("data-as")) {
        for (const std::string& name : split(names.value(), ',')) aliases_.emplace_back(trimmed(name));
    }
    lightDrawing_ = drawingOf(file, file.marked("data-light"), props);

    // The whole sheet keeps an empty id, which is how the rest of the code recognises it. That is
    // why a part without an id is refused.
    pictures_.push_back(pictureOf(root, props));
    for (const pugi::xml_node node : file.marked("data-part")) {
        // This reference holds until the next emplace_back, so it must not be kept beyond one
        // round of the loop.
        Picture& part = pictures_.emplace_back(pictureOf({&file, node}, props));
        part.id = node.attribute("id").value();
        if (part.id.empty()) failAt(part.place, "a part needs an id");
        if (node.attribute("data-light")) failAt(part.place, "a part cannot be a light as well");
        // An empty data-part leaves the box unset, and the part is cropped to what it paints; four
        // numbers fix its box instead.
        if (!trimmed(node.attribute("data-part").value()).empty())
            part.box = boxIn({&file, node}, "data-part");
    }
}

std::string Sheet::inputsOf(const Picture& picture) const {
    std::string extent = picture.box ? describe(*picture.box) : "cropped";
    // A sheet of parts may paint nothing of its own, but for a sheet without parts that is a fault.
    if (picture.id.empty()) extent = pictures_.size() > 1 ? "sheet beside parts" : "sheet";
    // Lights are included for lit pictures alone, so editing them leaves the entries of unlit ones
    // valid. The slice is absent because it goes into the index, not into the rendered files.
    return fmt::format("picture {} in {} at {}, {} x {} tiles\n{}\n{}", extent, describe(frame_), scale_,
                       picture.columns, picture.rows, picture.drawing, picture.lit ? lightDrawing_ : "");
}

std::optional<Raster> Sheet::render(const Picture& picture) const {
    const bool lit = picture.lit && !lightDrawing_.empty();
    if (picture.id.empty()) {
        Raster whole(frame_, scale_);
        whole.draw(picture.drawing, frame_);
        // Tested before the light goes on, so that light alone does not count as a painted sheet.
        if (!whole.painted()) {
            if (pictures_.size() == 1) fail("the sheet paints nothing");
            return std::nullopt;
        }
        if (lit) whole.paint(light(), Raster::Blend::over);
        return whole;
    }
    Raster part = picture.box ? renderBox(picture) : renderCropped(picture);
    // A part is lit just where it has paint, or the light would show as a rectangle around it.
    if (lit) part.paint(light(), Raster::Blend::wherePainted);
    return part;
}

Raster Sheet::renderBox(const Picture& part) const {
    // Never drawn on: it supplies the rounded pixel size. A box 100 units wide at 1.6875 takes 169
    // pixels, is drawn 201 wide and is cut back to 169.
    const Raster box(*part.box, scale_);
    Raster wider = box.cut({-margin, -margin, box.width() + 2 * margin, box.height() + 2 * margin});
    wider.draw(part.drawing, frame_);
    return wider.cut({margin, margin, box.width(), box.height()});
}

Raster Sheet::renderCropped(const Picture& part) const {
    Raster sketch(frame_, sketchScale);
    sketch.draw(part.drawing, frame_);
    // If the sketch shows nothing, the whole frame is searched at full scale, as the part may just
    // be too small or faint for it.
    const Box rough = sketch.boxOf(sketch.painted().value_or(Area{0, 0, sketch.width(), sketch.height()}));

    // On the sheet's own pixel grid, so that the part fits its place without a seam.
    const auto snap = [&](double from, double length, double origin, double extent) {
        // From 100 with length 50 at 1.6875 in a frame of 1136 from 0: floor(168.75) - 16 = 152
        // and ceil(253.125) + 16 = 270, so 118 pixels are drawn. The limits keep the region inside
        // the sheet, which cuts off whatever hangs over its edge.
        const double first = std::max(0.0, std::floor((from - origin) * scale_) - margin);
        const double last =
            std::min(std::round(extent * scale_), std::ceil((from + length - origin) * scale_) + margin);
        return std::pair(origin + first / scale_, (last - first) / scale_);
    };
    const auto [x, width] = snap(rough.x, rough.width, frame_.x, frame_.width);
    const auto [y, height] = snap(rough.y, rough.height, frame_.y, frame_.height);
    Raster region({x, y, width, height}, scale_);
    region.draw(part.drawing, frame_);
    const auto painted = region.painted();
    if (!painted) fail("the part \"{}\" paints nothing inside the sheet", part.id);
    return region.cut(*painted);
}

// The lock is held while drawing, so the first caller draws and others wait. Once set, the raster
// is not changed again, so the reference stays good after the lock is released. Drawing into a
// local first means that a failure leaves nothing half done behind.
const Raster& Sheet::light() const {
    const std::scoped_lock lock(lightMutex_);
    if (!light_) {
        Raster light(frame_, scale_);
        light.draw(lightDrawing_, frame_);
        light_ = std::move(light);
    }
    return *light_;
}

}  // namespace sb::bake
