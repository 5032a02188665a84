/*
 * Opens, stacks and reuses the level's panels. Load pushes a panel onto panelList, lastPanel pops
 * it and brings back the one below, and heidPanel pops without bringing anything back. allPanelDic
 * finds panels that are already built, so one that was put away is shown again rather than
 * rebuilt. Panels put away wait hidden under this object, and those queued in AutoDestoryPanelList
 * are destroyed by a regular sweep unless showPanel takes them back in time.
 */
#include "core/panels/panel_manager.h"

#include <algorithm>

#include "core/game/collaborators.h"
#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/level/level_manager.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"

namespace sb {
namespace {

// In seconds, like the next value. A queued panel is thus destroyed at the first sweep after its
// 200 seconds are over, not at the exact moment.
constexpr float sweepInterval = 2;
constexpr int secondsBeforeDestruction = 200;

/// A dormant copy of the panel. Null, with one line in the log, when its template is missing or broken:
/// the player then stays where they are rather than in a panel with nothing in it.
std::unique_ptr<Object> buildPanel(const std::string& path) {
    try {
        if (std::unique_ptr<Object> copy = templates().build(path)) return copy;
        log::error("there is no panel \"{}\"", path);
    } catch (const Error& error) {
        log::error("the panel \"{}\" cannot be opened: {}", path, error.what());
    }
    return nullptr;
}

}  // namespace

// A plain substring test that decides a panel's parent, whether close-ups are left for it and how
// a restart treats it. A close-up must therefore not have "scene" in its name.
bool isView(const std::string& name) {
    return contains(name, "scene");
}

SB_COMPONENT(PanelManager);

PanelManager& PanelManager::GetInstance() {
    static Handle<PanelManager> instance;
    return managerOnDemand(instance, "PanelManager");
}

// Builds a new copy on each call and enters it in neither the stack nor allPanelDic, so lastPanel
// cannot close it; that is left to the caller or the parent.
Handle<Object> PanelManager::LoadOther(const std::string& path, Handle<Object> parent) {
    if (path.empty()) return {};
    if (!parent) {
        log::error("the panel \"{}\" has no parent to open under", path);
        return {};
    }
    std::unique_ptr<Object> copy = buildPanel(path);
    if (!copy) return {};
    const Handle<Object> panel = parent->adopt(std::move(copy));
    panel->show();
    return panel;
}

Handle<Object> PanelManager::openOnLayer(const std::string& path, const std::string& layerPath) {
    const Handle<Object> root = world().find(layerPath);
    if (root) return LoadOther(path, root);
    log::error("there is no \"{}\" for the panel \"{}\"", layerPath, path);
    return {};
}

Handle<Object> PanelManager::GetShowRoot(const std::string& name) {
    const Handle<gameSceneManager> level = gameSceneManager::instance;
    if (!level) return {};
    return isView(name) ? level->sceneRoot : level->txRoot;
}

// Makes a panel visible without touching the stack. Panels are looked up by name alone, so the
// folder counts just when one has to be built.
Handle<Object> PanelManager::showPanel(const std::string& folder, const std::string& name) {
    const Handle<Object> root = GetShowRoot(name);
    if (!root) {
        log::error("there is no root for the panel \"{}\"", name);
        return {};
    }
    // The handle is empty for a name never opened and for a panel destroyed since; both are built
    // anew.
    Handle<Object> panel = allPanelDic[name];
    if (!panel) {
        log::info("{}{}", folder, name);
        std::unique_ptr<Object> copy = buildPanel(folder + name);
        if (!copy) return {};
        copy->name = name;
        // The handle is taken before the move below, which leaves the pointer empty.
        panel = allPanelDic[name] = *copy;
        root->adopt(std::move(copy));
    }
    // Without this the sweep would destroy a panel that is on screen again.
    unqueue(panel);
    if (panel) panel->setParent(root);
    if (panel) panel->show();
    return panel;
}

// Asking for the panel that is already in front changes nothing. Otherwise the new panel is shown
// first, and if that fails the stack and the old panel stay as they were.
Handle<Object> PanelManager::Load(const std::string& folder, const std::string& name, bool HeidLastPanel,
                                  bool isAotoDestory) {
    if (frontPanel() && frontPanel()->name == name) return frontPanel();

    const Handle<Object> panel = showPanel(folder, name);
    if (!panel) return {};
    panel->bringToFront();
    // A change of view made from a close-up leaves the view under it too, so that both views are entered
    // and left as the player sees them; the new view may be that one view, which the player never left.
    if (HeidLastPanel && isView(name)) leaveCloseUps();
    const Handle<Object> covered = frontPanel();
    // With scene1 under a close-up, loading scene1 with HeidLastPanel drops the close-up and finds
    // scene1 in front. It must not be pushed a second time, or going back would lead from the view
    // to itself.
    if (covered == panel) {
        GameManager::SetCurSceneTX(name);
        return panel;
    }
    if (covered && HeidLastPanel) {
        const auto* policy = covered->as<CoveredPanelPolicy>();
        // The covered panel's own policy outranks the caller's wish. A panel that is kept is still
        // hidden, but is not queued for destruction.
        putAway(covered, policy ? !policy->keptWhenCovered() : isAotoDestory);
    }
    GameManager::SetCurSceneTX(name);
    // A panel that destroyed itself in front is replaced, so that a return does not lead back to it.
    if (!panelList.empty() && panelList.back().name == name) panelList.pop_back();
    panelList.push_back({panel, folder, name});
    return panel;
}

// The lowest entry is never closed here. The panel below is shown before the top one goes, so if
// it cannot be shown the player stays where they are.
void PanelManager::lastPanel(bool, bool dele) {
    const int top = panelList.size() - 1;
    if (top < 1) return;

    // By value: the hooks of the panel that comes back may use the stack.
    const Entry closing = panelList[top];
    const Entry below = panelList[top - 1];
    const Handle<Object> shown = showPanel(below.folder, below.name);
    if (!shown) return;
    // Those hooks may have shortened the stack, so the index is checked again. The entry below
    // gets a fresh handle because its panel may have been destroyed while hidden and just been
    // rebuilt.
    if (panelList.hasIndex(top)) {
        panelList[top - 1].panel = shown;
        panelList.removeAt(top);
    }
    GameManager::SetCurSceneTX(panelList.back().name);

    // If a hook has put the closing panel in front again, it must stay.
    if (!closing.panel || closing.panel == frontPanel()) return;
    if (dele) {
        closing.panel->destroyNow();
    } else {
        putAway(closing.panel, true);
    }
}

// Closes panels until the given one is hidden or off the stack. The number of steps is fixed at
// the start, at most three for four entries, so the loop ends even when lastPanel can do nothing.
void PanelManager::goBackFrom(Object& panel) {
    const auto isStacked = [&] {
        return std::ranges::any_of(panelList, [&](const Entry& entry) { return entry.panel == panel; });
    };
    for (int steps = panelList.size() - 1; steps > 0 && panel.active() && isStacked(); --steps) lastPanel();
}

void PanelManager::heidPanel(bool) {
    if (panelList.empty()) return log::warning("there is no panel to hide");
    const Handle<Object> panel = frontPanel();
    panelList.pop_back();
    if (panel) putAway(panel, true);
}

// Searches registered views first, then the root where such a panel is shown, and last the panels
// put away under this object.
Handle<Object> PanelManager::GetPanel(const std::string& name) const {
    if (!gameSceneManager::instance) return {};
    if (const Handle<Object> view = gameSceneManager::instance->FindGlobalOBJ(name)) return view;
    const Handle<Object> root = GetShowRoot(name);
    const Handle<Object> shown = root ? root->find(name) : Handle<Object>();
    return shown ? shown : find(name);
}

// Stops at the topmost view, which stays in the stack for Load to compare with the new one.
void PanelManager::leaveCloseUps() {
    while (!panelList.empty() && !isView(panelList.back().name)) {
        const Handle<Object> closeUp = frontPanel();
        panelList.pop_back();
        if (closeUp) putAway(closeUp, true);
    }
}

void PanelManager::putAway(Object& panel, bool queueForDestruction) {
    panel.setParent(object());
    panel.hide();
    if (!queueForDestruction) return;
    // Removing an older entry first leaves one entry for the panel, and its waiting time starts
    // anew.
    unqueue(panel);
    AutoDestoryPanelList.push_back({panel, gameClock().unixSeconds()});
}

void PanelManager::unqueue(Handle<Object> panel) {
    AutoDestoryPanelList.removeIf([&](const Queued& queued) { return queued.panel == panel; });
}

void PanelManager::onFrame() {
    checkTime += gameClock().frameTime();
    if (checkTime < sweepInterval) return;
    checkTime = 0;
    destoryTimerOverOBJ();
}

void PanelManager::destoryTimerOverOBJ() {
    // Goes through a copy, as unqueue changes the real list during the loop. A panel hidden at
    // second 1000 is passed over at 1199 and destroyed at 1200.
    for (const Queued& queued : List<Queued>(AutoDestoryPanelList)) {
        if (gameClock().unixSeconds() - queued.hiddenAt < secondsBeforeDestruction) continue;
        unqueue(queued.panel);
        if (queued.panel) queued.panel->destroyNow();
    }
}

}  // namespace sb
