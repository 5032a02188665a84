/*
 * Turns the pictures of a sheet into files and index entries, or flattens a sheet into one PNG.
 * Each picture is a job that renders into a cache entry, together with a contents list. Publishing
 * works from that list alone, so whatever it needs to know about the files must be written there.
 * The jobs of a sheet share one Sheet object and render from it when they run.
 */
#include "bake/pictures/pictures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "bake/pictures/encoding.h"
#include "bake/pictures/sheet.h"

namespace sb::bake {
namespace {

// At this scale a frame of 1136 by 640 units becomes 1917 by 1080 pixels.
constexpr double pixelsPerUnit = 1.6875;
constexpr double canvasWidth = 1136;
constexpr double canvasHeight = 640;
/// In a cache entry, a line for each file: its tile number (0 for the whole), extension and box.
constexpr const char* contentsFile = "contents";

// Files are named by bare tile number, because the extension is known only after encoding and may
// differ between tiles: an opaque tile of a partly transparent picture becomes a JPEG.
void renderInto(const Path& entry, const Sheet& sheet, const Picture& picture) {
    std::string contents;
    const auto save = [&](int tile, const Raster& raster, const Box& box) {
        const Encoded file = encode(raster);
        writeFile(entry / std::to_string(tile), file.bytes);
        contents +=
            fmt::format("{} {} {} {} {} {}\n", tile, file.extension, box.x, box.y, box.width, box.height);
    };
    if (const auto raster = sheet.render(picture)) {
        const Box& box = raster->box();
        save(0, *raster, box);
        const int columns = picture.columns, rows = picture.rows;
        if (columns > raster->width() || rows > raster->height()) fail("the tiles are smaller than a pixel");
        for (int tile = 0; tile < columns * rows; ++tile) {
            const int column = tile % columns, row = tile / columns;
            // Both edges come from the tile's position, so neighbours share an edge and no pixel
            // is lost: 10 pixels in 3 columns give edges 0, 3, 6, 10. The listed boxes are even
            // shares in units, although pixel counts may differ by one.
            const int left = raster->width() * column / columns,
                      right = raster->width() * (column + 1) / columns;
            const int top = raster->height() * row / rows, bottom = raster->height() * (row + 1) / rows;
            const double width = box.width / columns, height = box.height / rows;
            save(tile + 1, raster->cut({left, top, right - left, bottom - top}),
                 {box.x + column * width, box.y + row * height, width, height});
        }
    }
    // Written even when nothing was rendered, since bakePicture reads it regardless; an empty list
    // publishes nothing.
    writeFile(entry / contentsFile, contents);
}

// Tab-separated: file, size, offset of the box's centre from the frame's centre with y up, then
// the slice. In a frame of 0 0 1136 640, the box 100 100 200 100 gets the offset -368, 170.
std::string indexFields(const std::string& file, const Box& box, const Box& frame,
                        const std::array<double, 4>& slice) {
    // A sheet for a scrolling view is measured from its first screen, as a `box` in scene data is.
    const double frameWidth = frame.height == canvasHeight ? std::min(frame.width, canvasWidth) : frame.width;
    std::string fields = file;
    for (const double value :
         {box.width, box.height, box.x + box.width / 2 - frame.x - frameWidth / 2,
          frame.y + frame.height / 2 - box.y - box.height / 2, slice[0], slice[1], slice[2], slice[3]}) {
        // Adding zero turns "-0" into "0".
        fields += fmt::format("\t{:.7g}", std::round(value * 1000) / 1000 + 0.0);
    }
    return fields;
}

void bakePicture(const std::string& sheetName, const Sheet& sheet, const Picture& picture, Workshop& shop) {
    const Path entry = shop.cache.entry(sheet.inputsOf(picture),
                                        [&](const Path& draft) { renderInto(draft, sheet, picture); });

    // The whole of a sheet that has parts is not listed under the aliases, but its parts are:
    // alias "a" with part "p" yields "a/p" and no "a".
    const bool takesAliases = !picture.id.empty() || sheet.pictures().size() == 1;
    std::istringstream contents(readFile(entry / contentsFile));
    int tile = 0;
    std::string extension;
    Box box;
    while (contents >> tile >> extension >> box.x >> box.y >> box.width >> box.height) {
        // Tile 3 of part "p" gets "/p/3", tile 3 of the whole sheet "/3", and the untiled whole
        // nothing.
        const std::string suffix =
            (picture.id.empty() ? "" : "/" + picture.id) + (tile == 0 ? "" : fmt::format("/{}", tile));
        const std::string file = sheetName + suffix + extension;
        const std::string fields =
            indexFields(file, box, sheet.frame(), tile == 0 ? picture.slice : std::array<double, 4>{});
        shop.tree.copy(entry / std::to_string(tile), file);
        shop.tree.list("picture", sheetName + suffix, fields, picture.place);
        if (!takesAliases) continue;
        for (const std::string& alias : sheet.aliases()) {
            shop.tree.list("picture", alias + suffix, fields, picture.place);
        }
    }
}

}  // namespace

// The sheet is parsed here, so its faults surface before any job exists. Each job shares ownership
// of it, which keeps the captured picture alive; the workshop is held by reference and must
// outlive the jobs.
Jobs pictureJobs(const Source& source, const Props& props, Workshop& shop) {
    const auto sheet = std::make_shared<const Sheet>(source, props, pixelsPerUnit);
    Jobs jobs;
    for (const Picture& picture : sheet->pictures()) {
        jobs.push_back({picture.place, [name = source.name(), sheet, &picture, &shop] {
                            bakePicture(name, *sheet, picture, shop);
                        }});
    }
    return jobs;
}

std::vector<std::string> preview(const Path& file, const Path& propsFolder, const Path& png) {
    Problems problems;
    const Props props({propsFolder}, problems);
    problems.guard(file.string(), [&] {
        const Sheet sheet({file}, props, 1);
        // Sized before the jobs start, so that each writes its own slot and needs no lock. A slot
        // stays empty if its picture paints nothing.
        std::vector<std::optional<Raster>> layers(sheet.pictures().size());
        Jobs jobs;
        for (size_t i = 0; i < layers.size(); ++i) {
            jobs.push_back(
                {sheet.pictures()[i].place, [&, i] { layers[i] = sheet.render(sheet.pictures()[i]); }});
        }
        runJobs(std::move(jobs), problems);

        Raster whole(sheet.frame(), 1);
        for (const auto& layer : layers) {
            if (layer) whole.paint(*layer, Raster::Blend::over);
        }
        whole.savePng(png);
    });
    return problems.messages();
}

}  // namespace sb::bake
