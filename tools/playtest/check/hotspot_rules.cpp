// Hot-spots are large enough for a finger, lie clear of the HUD and lead somewhere.

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hotspot.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/scroll_view.h"
#include "playtest/check/content_check.h"
#include "playtest/game/inspect.h"
#include "playtest/game/situation.h"
#include "playtest/player/target.h"
#include "scene_ops/views/scene_view.h"

namespace sb {
namespace {

// The shortest side allowed, in the units of the canvas.
constexpr float smallestSide = 64;
constexpr int hudLayer = 10;
// Each box is given by its lowest and highest corner, measured from the middle of the canvas.
constexpr Rect underHud[] = {
    {{458, -320}, {568, 320}},  // The inventory.
    {{-568, 50}, {-478, 320}},  // The buttons at the top left.
};

/// What is authored at scale 0 counts at the size that it pops up to.
Affine openedPlace(const Object& object) {
    // Only a scale of exactly 0 both ways is replaced. Left alone, it would shrink the object and
    // all below it to nothing, and their boxes would escape the checks.
    const Affine own =
        Affine::of(object.position, object.angle, object.scale == Vec2{} ? Vec2{1, 1} : object.scale);
    // Recurses up to the topmost object, so an ancestor that starts at scale 0 is opened up as
    // well.
    return object.parent() ? openedPlace(object.parent()) * own : own;
}

Rect touchableBox(const Object& hotspot) {
    Rect box;
    for (const Graphic& graphic : hotspot.getAllBelow<Graphic>()) {
        // Only graphics that take touches count, those of children included. Without one the box
        // stays empty, which `checkHotspots` passes over.
        if (graphic.hit) box = united(box, openedPlace(graphic.object()).bounds(graphic.area()));
    }
    return box;
}

/// Where the hot-spot lies once a wide view has been scrolled as far towards it as it goes.
Rect scrolledTo(Rect box, const Object& hotspot) {
    const Handle<ScrollView> view = hotspot.getAbove<ScrollView>();
    // A spot outside the moving content stays put when the view scrolls.
    if (!view || !view->content || !hotspot.isInside(view->content)) return box;
    const Rect extent = openedPlace(view->content).bounds(view->content->rect());
    const float half = canvasSize.x / 2;
    // Nothing to scroll. Returning here also keeps the bounds of `clamp` in order, since content
    // narrower than the canvas would put the lower above the upper.
    if (extent.size().x <= canvasSize.x) return box;
    // The canvas cannot be centred closer than half its width to an end of the content. With a
    // canvas 1000 wide and content from -1000 to 1000, a box centred at 800 gets a shift of 500
    // and ends up centred at 300.
    const Vec2 shift{std::clamp(box.centre().x, extent.min.x + half, extent.max.x - half), 0};
    return {box.min - shift, box.max - shift};
}

/// On a layer in front of the HUD's, such as a notice that fills the screen.
bool liesOverHud(const Object& hotspot) {
    const Handle<Layer> layer = hotspot.getAbove<Layer>();
    // A spot without a layer above it, or on layer 10 itself, does not count as in front.
    return layer && layer->order > hudLayer;
}

// `index` counts from 0 but the names from 1, so index 0 falls back to "btn_1". The result may be
// empty if neither way finds an object.
Handle<Object> buttonOf(const scenePanel_common& view, int index) {
    return view.btns[index] ? view.btns[index]
                            : (view.root ? *view.root : view.object()).find(fmt::format("btn_{}", index + 1));
}

/// A view's buttons, what operations are tapped on, the items to pick up, and the other spots that only
/// a tap finds: asides and a puzzle's own buttons.
List<Handle<Object>> hotspotsOf(const Component& component) {
    List<Handle<Object>> found;
    if (dynamic_cast<const Button*>(&component)) {
        // The top object of a template is left out even if it is a button.
        if (component.get<Hotspot>() && component.object().parent()) found.push_back(component.object());
    } else if (const auto* view = dynamic_cast<const scenePanel_common*>(&component)) {
        found = view->changeSceneBtns;
        found.push_back(view->TheDoor);
        for (int i = 0; i < view->btns.size(); ++i) found.push_back(buttonOf(*view, i));
    } else if (const auto* names = findField<List<std::string>>(component, "GetItemName")) {
        if (const auto* items = findField<List<Handle<Object>>>(component, "items")) found = *items;
        // Names beyond the listed items are looked up as children: with one item and three names,
        // "item2" and "item3" are sought.
        for (int i = found.size(); i < names->size(); ++i)
            found.push_back(component.find(fmt::format("item{}", i + 1)));
        const auto* automatic = findField<List<bool>>(component, "AotoGetItems");
        for (int i = 0; automatic && i < automatic->size() && i < found.size(); ++i) {
            // Blanked and not erased, so that later items keep the index of their own flag.
            if ((*automatic)[i]) found[i] = {};
        }
    } else if (component.type().field("saveOpenInfoKey")) {
        found.push_back(component.find("click"));
    }
    // Drops the blanks and failed lookups, because the caller uses each handle as an object.
    found.removeIf([](const Handle<Object>& object) { return !object; });
    return found;
}

void checkHotspots(const Content& content, Findings& findings) {
    for (const BuiltTemplate& built : content.templates) {
        // The level is tested first, so a panel name is only formed for a template that belongs to
        // one. Puzzles are let through by their folder below.
        const bool isPanel =
            built.level() != 0 && templates().has(panelResource(built.level(), built.top->name));
        if (!isPanel && !built.name.starts_with("puzzles/")) continue;
        for (const Component& component : built.top->getAllBelow<Component>()) {
            for (const Object& hotspot : hotspotsOf(component)) {
                const Rect box = touchableBox(hotspot);
                // Rounded before comparing, so 63.6 passes as 64 while 63.4 is reported as 63.
                const Vec2 size{std::round(box.size().x), std::round(box.size().y)};
                if (!box.empty() && (size.x < smallestSide || size.y < smallestSide)) {
                    findings.add(built.placeOf(hotspot),
                                 fmt::format("a hot-spot of {} x {} is too small", size.x, size.y));
                }
                for (const Rect& covered : underHud) {
                    // Judged after scrolling, because a spot that can be moved out from under the
                    // HUD is still within reach.
                    if (!box.empty() && !liesOverHud(hotspot) &&
                        !scrolledTo(box, hotspot).intersection(covered).empty())
                        findings.add(built.placeOf(hotspot), "it reaches under the HUD");
                }
            }
        }
    }
}

void checkDestinations(const Content& content, Findings& findings) {
    for (const BuiltTemplate& built : content.templates) {
        const Handle<scenePanel_common> view = built.top->get<scenePanel_common>();
        // Only a view on the top object itself is considered, and only in a level's scenes.
        if (!view || built.level() == 0 || !built.top->name.starts_with("scene")) continue;
        List<std::string> panels = view->changeSceneName;
        for (int i = 0; i < view->btns.size(); ++i) {
            // "noEventList" counts buttons from 1: "2,3" silences those at index 1 and 2. The door
            // is left out too, as it opens no panel named after its number.
            const bool inert = split(view->noEventList, ',').contains(std::to_string(i + 1)) ||
                               buttonOf(view, i) == view->TheDoor;
            // The button at index 2 of scene 4 is expected to open "s4_guizi3".
            if (!inert) panels.push_back(fmt::format("s{}_guizi{}", view->Cur_scene, i + 1));
        }
        for (const std::string& panel : panels) {
            // Looked up within the view's own level, so a panel of the same name in another level
            // does not satisfy the rule.
            if (!templates().has(panelResource(built.level(), panel))) {
                findings.add(built.file, fmt::format("a button opens \"{}\", which the level lacks", panel));
            }
        }
    }
}

// Rules run in the order they register, so within this file sizes and positions are checked before
// destinations.
const AddRule hotspots(checkHotspots);
const AddRule destinations(checkDestinations);

}  // namespace
}  // namespace sb
