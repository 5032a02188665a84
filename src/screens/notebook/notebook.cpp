/*
 * Keeps five drawable pages in memory as sprites and each one as a PNG in the user's data. On
 * start a page is read from its file, or replaced by a blank one that is written at once. Turning
 * to a page gives the drawing object the same sprite that the page holds, and a save is due when
 * that sprite's revision differs from the one last written. Save looks only at the open page, so
 * it has to run before nowsgoIndex changes.
 */
#include <chrono>

#include "core/util.h"
#include "engine/resources/picture_codec.h"
#include "engine/storage/user_files.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_renderer.h"
#include "screens/notebook/drawable.h"

namespace sb {

/// The notebook: five pages to draw on, each kept as a PNG file, with their tabs and the tools.
class DrawingSettings final : public Component {
public:
    static void describe(Schema<DrawingSettings>& schema) {
        schema.field("penSize", &DrawingSettings::penSize);
        schema.field("color", &DrawingSettings::color);
        schema.field("drawGo", &DrawingSettings::drawGo);
        schema.field("eraserSize", &DrawingSettings::eraserSize);
        schema.field("showgo", &DrawingSettings::showgo);
        schema.field("showBG", &DrawingSettings::showBG);
        schema.field("clearPanel", &DrawingSettings::clearPanel);
        schema.field("baseTex", &DrawingSettings::baseTex);
        schema.field("ts", &DrawingSettings::ts);
        schema.field("loadGo", &DrawingSettings::loadGo);
        schema.field("uiRoot", &DrawingSettings::uiRoot);
        schema.field("biaoqians", &DrawingSettings::biaoqians);
        schema.method("Init", &DrawingSettings::Init);
        schema.method("Show", &DrawingSettings::Show);
        schema.method("Hide", &DrawingSettings::Hide);
        schema.method("SelectCG", &DrawingSettings::SelectCG);
        schema.method("Save", &DrawingSettings::Save);
        schema.method("BiaoQianSet", &DrawingSettings::BiaoQianSet);
        schema.method("Pen", &DrawingSettings::Pen);
        schema.method("SetEraser", &DrawingSettings::SetEraser);
        schema.method("ClearBtn", &DrawingSettings::ClearBtn);
        schema.method("ClearBack", &DrawingSettings::ClearBack);
        schema.method("ClearDraw", &DrawingSettings::ClearDraw);
        schema.method("ClearTimeRun", &DrawingSettings::ClearTimeRun);
        schema.method("SetMarkerColour", &DrawingSettings::SetMarkerColour);
        schema.method("SetMarkerWidth", &DrawingSettings::SetMarkerWidth<int>);
        schema.method("SetMarkerWidth", &DrawingSettings::SetMarkerWidth<float>);
    }

    // The loops over the pages index both lists with page - 1 up to 4, so a shorter list would be
    // read past its end.
    void check(ContentReport& report) const override {
        report.require(ts.size() == pageCount && biaoqians.size() == pageCount,
                       "needs five pages and five tabs");
    }

    /// Loads a file of the data folder into the page with that index, from 0. False if there is no picture in
    /// it.
    bool NStartRead2(const std::string& file, int index) {
        // The time covers reading and decoding together. It is logged for a broken picture too,
        // but not for a missing file, which returns first.
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> bytes = userFiles().read(file);
        // The index counts from 0 and pages count from 1, hence the + 1. A missing file is no
        // error here: Init answers it with a blank page.
        if (!bytes || !isPage(index + 1)) return false;
        std::optional<Pixels> pixels = decodePicture(*bytes, largestPageSide);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        log::info("reading {} took {:.3f} s", file, taken.count());
        if (!pixels) {
            log::info("null");
            log::warning("the notebook page {} is no picture of a usable size", file);
            return false;
        }
        setPicture(index + 1, std::move(*pixels));
        return true;
    }

    bool ReadIntoPic(const std::string& file, int index) { return NStartRead2(file, index); }

    static void WriteIntoPic(const std::string& file, const Pixels& picture) {
        userFiles().write(file, encodePng(picture));
    }

private:
    static constexpr int pageCount = 5;
    static constexpr int largestPageSide = 2048;

    void onCreate() override {
        const float aspect = canvasSize.x / canvasSize.y;
        // The page has its full scale on a canvas with an aspect of 1.775. A 4:3 canvas gives
        // 1.333 / 1.775, so about 0.75.
        aa = aspect / 1.775f;
        log::info("{}", aspect);
        log::info("{}", aa);
        drawGo->scale = {aa, aa};
    }

    void onStart() override {
        Init();
        SetMarkerWidth(penSize);
        SetMarkerColour(color);
    }

    /// The game may quit, or the scene change, while a page is open.
    void onDisable() override { Save(); }

    // The pages and their files.

    static bool isPage(int page) { return page >= 1 && page <= pageCount; }
    static std::string fileOf(int page) { return fmt::format("/cg/s{}.png", page); }
    // Page 1 is ts[0]. It gives a reference because setPicture replaces the sprite through it. The
    // page is not checked here, so callers must pass 1 to 5.
    SpriteRef& pictureOf(int page) const { return ts[page - 1]->get<SpriteRenderer>()->sprite; }
    Drawable& canvas() const { return drawGo->get<Drawable>(); }

    // Leaves every page with a sprite, whatever state its file is in, so that turnTo has something
    // to show.
    void Init() {
        log::info("{}", userFiles().location());
        if (!userFiles().exists(fileOf(1))) log::info("the notebook gets its folder of blank pages");
        for (int page = 1; page <= pageCount; ++page) {
            if (ReadIntoPic(fileOf(page), page - 1)) continue;
            // A file that could not be decoded is moved away first, because makeBlank writes to
            // the same path and would overwrite it.
            userFiles().moveAside(fileOf(page));
            makeBlank(page);
        }
    }

    void makeBlank(int page) {
        // Takes a copy, so that drawing on the page leaves the template as it is. The size without
        // a template, 909 / 512, is about 1.775, the aspect for which aa is 1.
        setPicture(page, baseTex ? baseTex->copyOfPixels().pixels : Pixels(909, 512));
        write(page);
    }

    // Puts a new sprite into the page. The drawing object goes on showing the old one until turnTo
    // hands it over.
    void setPicture(int page, Pixels pixels) {
        pictureOf(page) = std::make_shared<Sprite>(std::move(pixels));
        // A new sprite counts as written: it has just come from the file, or makeBlank writes it
        // next. Otherwise Save would compare it with the revision of the sprite it replaced.
        writtenRevision[page - 1] = pictureOf(page)->revision();
        Util::SetActive(loadGo, false);
    }

    void write(int page) {
        WriteIntoPic(fileOf(page), pictureOf(page)->pixels());
        writtenRevision[page - 1] = pictureOf(page)->revision();
    }

    // Does nothing while the notebook is closed, as nowsgoIndex is then 0, and writes nothing if
    // the revision is unchanged. It can therefore be called at any moment, as onDisable does.
    void Save() {
        if (!isPage(nowsgoIndex) || !pictureOf(nowsgoIndex)) return;
        if (pictureOf(nowsgoIndex)->revision() != writtenRevision[nowsgoIndex - 1]) write(nowsgoIndex);
    }

    void SelectCG(int page) {
        if (isPage(page) && page != nowsgoIndex) turnTo(page);
    }

    // Saves first, while nowsgoIndex still names the page being left. InitDraw follows once the
    // new sprite is in place. The page may be the open one: ClearTimeRun uses that to show a
    // sprite that was replaced.
    void turnTo(int page) {
        Save();
        nowsgoIndex = page;
        drawGo->get<SpriteRenderer>()->sprite = pictureOf(page);
        canvas().InitDraw();
        BiaoQianSet();
    }

    // Slides the open page's tab out to x = 40 and the others back to 0. With nowsgoIndex at 0 all
    // tabs would go back.
    void BiaoQianSet() {
        for (int page = 1; page <= pageCount; ++page) {
            Object& tab = biaoqians[page - 1]->child(0);
            const bool current = page == nowsgoIndex;
            tab.get<Graphic>()->color = current ? Color() : Color{0.8f, 0.8f, 0.8f, 1};
            tween::moveX(tab, current ? 40 : 0, 0.4f);
        }
    }

    // Opening and closing.

    void Show() {
        // Stops a closing that is still running. Its completion would hide the page that is being
        // shown here.
        folding.kill();
        drawGo->show();
        tween::scale(drawGo, aa, 0.1f);
        turnTo(1);
        setOpen(true);
    }

    void Hide() {
        // Only the height goes to 0, so the page folds flat, and the object is hidden once that is
        // done.
        folding = tween::scale(drawGo, {aa, 0}, 0.1f).onComplete({&*drawGo, &Object::hide});
        // Has to come before nowsgoIndex becomes 0, after which Save no longer knows which page to
        // write.
        Save();
        nowsgoIndex = 0;
        setOpen(false);
    }

    void setOpen(bool open) {
        for (const char* control : {"ClearButton", "BackButton", "Pen", "Eraser", "mask"}) {
            find(control)->setActive(open);
        }
        for (int page = 1; page <= pageCount; ++page)
            find(fmt::format("12345mask/{}", page))->setActive(open);
        find("IsClear")->hide();
        Util::SetActive(showBG, open);
        Util::SetActive(showgo, !open);
        Util::SetActive(uiRoot, !open);
        Util::SetActive(loadGo, false);
    }

    // The tools.

    void SetMarkerColour(Color colour) { canvas().Pen_Colour = colour; }
    // Registered for int and for float. Fractions are cut off, so 7.9 gives a width of 7.
    template <class Number>
    void SetMarkerWidth(Number width) {
        canvas().Pen_Width = static_cast<int>(width);
    }

    void highlight(std::string_view chosen) {
        for (const char* tool : {"ClearButton", "Eraser", "Pen"}) {
            find(tool)->get<Graphic>()->color = tool == chosen ? Color{0, 1, 1, 1} : Color();
        }
    }

    void Pen() {
        SetMarkerWidth(penSize);
        SetMarkerColour(color);
        highlight("Pen");
    }

    // The eraser is the same pen with another width and the canvas's Reset_Colour. The color field
    // is left alone, so Pen can bring the drawing colour back.
    void SetEraser() {
        SetMarkerWidth(eraserSize);
        SetMarkerColour(canvas().Reset_Colour);
        highlight("Eraser");
    }

    // Only opens the question. ClearDraw carries it out and ClearBack drops it, and both end with
    // the pen chosen.
    void ClearBtn() {
        clearPanel->show();
        highlight("ClearButton");
    }

    void ClearBack() {
        clearPanel->hide();
        Pen();
    }

    // The page and its file are blank at once, but the canvas still shows the old sprite.
    // ClearTimeRun exchanges it 0.3 seconds later.
    void ClearDraw() {
        if (isPage(nowsgoIndex)) makeBlank(nowsgoIndex);
        ClearBack();
        callLater("ClearTimeRun", 0.3f);
    }

    void ClearTimeRun() {
        // Checked again, because the notebook may have been closed during the delay.
        if (isPage(nowsgoIndex)) turnTo(nowsgoIndex);
    }

    int penSize = 1;
    Color color;
    int eraserSize = 10;
    SpriteRef baseTex;               ///< The blank page; a clear one without it.
    Handle<Object> drawGo;           ///< Shows the open page, and has the `Drawable`.
    List<Handle<Object>> ts;         ///< Each holds one page in a `SpriteRenderer`.
    List<Handle<Object>> biaoqians;  ///< The tabs. The first child of each slides out.
    Handle<Object> clearPanel;       ///< Asks before a page is cleared.
    Handle<Object> showBG;           ///< Shown while the notebook is open.
    Handle<Object> showgo;           ///< Shown while it is closed, like `uiRoot`.
    Handle<Object> uiRoot;
    Handle<Object> loadGo;  ///< Shown until the pages are loaded.

    int nowsgoIndex = 0;  ///< The open page, from 1; 0 while the notebook is closed.
    float aa = 1;         ///< The scale of the open page.
    // For each page, the sprite revision that its file matches, with page 1 at index 0.
    List<int> writtenRevision = List<int>(pageCount, 0);
    Tween folding;
};
SB_COMPONENT(DrawingSettings);

}  // namespace sb
