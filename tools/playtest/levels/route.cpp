/*
 * Gets the player from the panel in front to a named one, or opens an item's viewer when the name
 * starts with "item:". The walker plans a shortest route, makes only its first move and then looks
 * again at where it stands. Links come from the listed ways and from the buttons in view
 * templates. A button that proves out of reach is remembered for the rest of that walk and left
 * out of later plans.
 */
#include "playtest/levels/route.h"

#include <algorithm>
#include <set>

#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "playtest/game/inspect.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"

namespace sb {
namespace {

using Buttons = List<Handle<Object>>;

/// One move from a panel to another: a listed way, or a button of a view.
struct Link {
    std::string from;
    std::string to;
    const Way* way = nullptr;
    std::string_view buttons;  ///< The view controller's field that holds the button.
    int index = 0;

    // Leaves out the destination, so a shut button does not rule out another one that leads to the
    // same panel.
    std::string key() const { return fmt::format("{} {} {}", from, buttons, index); }
};

Component& controllerOf(const Object& view) {
    const List<Handle<Component>> found = componentsOfClass(view, "scenePanel_common");
    if (found.empty()) fail("\"{}\" has no view controller", view.name);
    return found[0];
}

/// Finds the way as a player does who knows the ship, but not which doors are open yet.
class Walker {
public:
    Walker(Session& session, int level, const List<Way>& ways)
        : session_(session), level_(level), ways_(ways) {}

    // Each round makes one move at most: a link, or a step back. It fails at an open view with no
    // link onward, naming the buttons found out of reach, or after 100 rounds, which ends a walk
    // whose moves never arrive.
    void walkTo(const std::string& goal) {
        for (int moves = 0; moves < 100; ++moves) {
            calmDown(session_.player);
            const std::string here = frontPanelName();
            if (here == goal && (!isView(here) || isAtOpenView())) return;
            const std::optional<Link> link = firstLink(here, goal);
            if (link && (!isView(here) || isAtOpenView())) {
                follow(*link);
            } else if (isAtOpenView()) {
                fail("there is no way from {} to {}{}", here, goal, obstacles_);
            } else {
                goBack(session_.player);
            }
        }
        fail("the way to {} goes round in circles", goal);
    }

private:
    List<Link> linksFrom(const std::string& panel) const {
        List<Link> links;
        List<std::string> listed;
        for (const Way& way : ways_) {
            if (way.from != panel) continue;
            // Noted even while its needs are unmet, so that a plain button to the same panel does
            // not stand in for the way.
            listed.push_back(way.to);
            if (std::ranges::all_of(way.needs, isPageMarked)) links.push_back({panel, way.to, &way});
        }
        const auto addButton = [&](const Link& link) {
            if (!listed.contains(link.to) && !shut_.contains(link.key())) links.push_back(link);
        };
        // Built from the template, so that panels not yet opened can be searched too.
        const auto view = isView(panel) ? templates().build(panelResource(level_, panel)) : nullptr;
        if (!view) return links;

        const Component& controller = controllerOf(*view);
        const auto& names = fieldOf<List<std::string>>(controller, "changeSceneName");
        for (int i = 0; i < names.size(); ++i) addButton({panel, names[i], nullptr, "changeSceneBtns", i});
        for (int i = 0; i < fieldOf<Buttons>(controller, "btns").size(); ++i) {
            // With Cur_scene 3, the button at index 0 leads to "s3_guizi1".
            addButton({panel, fmt::format("s{}_guizi{}", fieldOf<int>(controller, "Cur_scene"), i + 1),
                       nullptr, "btns", i});
        }
        return links;
    }

    /// Of the shortest route.
    std::optional<Link> firstLink(const std::string& start, const std::string& goal) const {
        struct Reached {
            std::string panel;
            std::optional<Link> first;
        };
        List<Reached> queue{{start}};
        std::set<std::string> seen{start};
        for (int i = 0; i < queue.size(); ++i) {
            const Reached from = queue[i];
            for (const Link& link : linksFrom(from.panel)) {
                // A link from the start has no move before it, so it is itself the first; later
                // ones hand on the first they came by.
                if (link.to == goal) return from.first.value_or(link);
                if (seen.insert(link.to).second) queue.push_back({link.to, from.first.value_or(link)});
            }
        }
        return std::nullopt;
    }

    void follow(const Link& link) {
        Player& player = session_.player;
        if (link.way) {
            for (const Step& step : link.way->steps) step.run(session_);
            return;
        }
        // The index comes from the template but is used on the live view, so both must hold their
        // buttons in the same order.
        const Handle<Object> button = fieldOf<Buttons>(controllerOf(frontPanel()), link.buttons)[link.index];
        player.bringIntoSight(button);
        if (player.waitUntil([&] { return player.canReach(button); }, 1)) return player.tap(button);
        shut_.insert(link.key());
        obstacles_ += fmt::format("\n    the button from {} to {} is {}", link.from, link.to,
                                  player.isShown(button) ? "covered" : "hidden");
    }

    Session& session_;
    int level_;
    const List<Way>& ways_;
    std::set<std::string> shut_;
    std::string obstacles_;
};

void openViewer(Player& player, const std::string& item) {
    calmDown(player);
    const bool inViewer = contains(frontPanelName(), "Event");
    if (inViewer && !slotOf(item)) return;  // The viewer has used up its own item.
    // Outside a viewer, up to ten steps back are made to reach an open view before the item is
    // looked at.
    for (int tries = 0; tries < 10 && !inViewer && !isAtOpenView(); ++tries) {
        goBack(player);
        calmDown(player);
    }
    lookAtItem(player, item);
    calmDown(player);
}

}  // namespace

void walkTo(Session& session, const std::string& where, int level, const List<Way>& listedWays) {
    constexpr std::string_view itemMark = "item:";
    if (where.starts_with(itemMark)) return openViewer(session.player, where.substr(itemMark.size()));
    Walker(session, level, listedWays).walkTo(where);
}

}  // namespace sb
