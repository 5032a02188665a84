#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/solvers/solver.h"
#include "puzzles/measuring/water_holders.h"

namespace sb {
namespace {

constexpr int measured = measuredAmount;
constexpr const char* measuredItems[] = {measuredBottle, measuredCan};

/// The water in the can and in the bottle.
struct Amounts {
    int can = 0;
    int bottle = 0;
    auto operator<=>(const Amounts&) const = default;
};

enum class Step { FillCan, FillBottle, DrainCan, DrainBottle, PourIntoCan, PourIntoBottle };

const WaterHolder& can() {
    return CanScript::Instance();
}

const WaterHolder& bottle() {
    return ShampooScript::Instance();
}

/// Where a step leaves the water; empty where the game refuses it.
std::optional<Amounts> after(Amounts now, Step step) {
    const int canHolds = can().capacity();
    const int bottleHolds = bottle().capacity();
    const int sum = now.can + now.bottle;
    switch (step) {
        case Step::FillCan:
            return now.can < canHolds ? std::optional(Amounts{canHolds, now.bottle}) : std::nullopt;
        case Step::FillBottle:
            return now.bottle < bottleHolds ? std::optional(Amounts{now.can, bottleHolds}) : std::nullopt;
        case Step::DrainCan: return now.can > 0 ? std::optional(Amounts{0, now.bottle}) : std::nullopt;
        case Step::DrainBottle: return now.bottle > 0 ? std::optional(Amounts{now.can, 0}) : std::nullopt;
        case Step::PourIntoCan:
            if (now.can == canHolds || now.bottle == 0) return std::nullopt;
            return Amounts{std::min(sum, canHolds), std::max(sum - canHolds, 0)};
        case Step::PourIntoBottle:
            if (now.bottle == bottleHolds || now.can == 0) return std::nullopt;
            return Amounts{std::max(sum - bottleHolds, 0), std::min(sum, bottleHolds)};
    }
    return std::nullopt;
}

/// Only a pour hands over the measured container, and the bottle's is the one that the level's way out takes,
/// so of two equally short ways the one that measures in the bottle wins.
int measures(Amounts reached, Step step) {
    if (step != Step::PourIntoCan && step != Step::PourIntoBottle) return 0;
    if (reached.bottle == measured) return 2;
    return reached.can == measured ? 1 : 0;
}

/// The first step of a shortest way to the measure.
Step firstStep(Amounts start) {
    constexpr Step steps[] = {Step::FillCan,     Step::FillBottle,  Step::DrainCan,
                              Step::DrainBottle, Step::PourIntoCan, Step::PourIntoBottle};
    std::map<Amounts, Step> firstOf{{start, Step::FillCan}};
    std::deque<Amounts> level{start};
    while (!level.empty()) {
        std::optional<Step> best;
        int bestMeasure = 0;
        std::deque<Amounts> next;
        for (const Amounts& from : level) {
            for (const Step step : steps) {
                const std::optional<Amounts> to = after(from, step);
                if (!to) continue;
                const Step first = from == start ? step : firstOf.at(from);
                if (const int measure = measures(*to, step); measure > bestMeasure) {
                    best = first;
                    bestMeasure = measure;
                }
                if (firstOf.emplace(*to, first).second) next.push_back(*to);
            }
        }
        if (best) return *best;
        level = std::move(next);
    }
    fail("no pour can measure {} from a can of {} and a bottle of {}", measured, start.can, start.bottle);
}

/// The container's item in the bar, which must show what the saves say it holds.
std::string heldAs(const WaterHolder& holder, const char* noun) {
    const std::string item = holder.item();
    if (!slotOf(item))
        fail("the {} holds {} but {} is not in the bar:\n{}", noun, holder.CurrentAmount(), item,
             itemsHeld());
    return item;
}

bool isMeasured() {
    return std::any_of(std::begin(measuredItems), std::end(measuredItems),
                       [](const char* item) { return static_cast<bool>(slotOf(item)); });
}

/// Fills, drains and pours from the water in the can and the bottle as it stands, so that it also finishes a
/// measure that was left off at any point. Stands in the close-up of the tap and the sink.
void solveMeasure(Player& player, Component& sink) {
    const Handle<Object> tap = sink.find("tap");
    const Handle<Object> drain = sink.find("drain");
    const std::string sinkPanel = frontPanelName();
    while (!isMeasured()) {
        const Amounts now{can().CurrentAmount(), bottle().CurrentAmount()};
        const std::string canItem = heldAs(can(), "can");
        const std::string bottleItem = heldAs(bottle(), "bottle");
        const auto atSink = [&](const std::string& item, const Handle<Object>& place) {
            selectItem(player, item);
            player.tap(place);
        };
        const auto pour = [&](const std::string& into, const std::string& from) {
            lookAtItem(player, into);
            selectItem(player, from);
            player.tap("image");
        };
        switch (firstStep(now)) {
            case Step::FillCan: atSink(canItem, tap); break;
            case Step::FillBottle: atSink(bottleItem, tap); break;
            case Step::DrainCan: atSink(canItem, drain); break;
            case Step::DrainBottle: atSink(bottleItem, drain); break;
            case Step::PourIntoCan: pour(canItem, bottleItem); break;
            case Step::PourIntoBottle: pour(bottleItem, canItem); break;
        }
        const auto done = [&] {
            const bool poured =
                isMeasured() || Amounts{can().CurrentAmount(), bottle().CurrentAmount()} != now;
            // The way back is hidden until the tap or the sink is ready for the next container.
            const Handle<Object> back = fieldOf<Handle<Object>>(sink, "returnBtn");
            return poured && frontPanelName() == sinkPanel && (!back || isOnShow(*back));
        };
        if (!player.waitUntil(done, 10))
            fail("the water stays as it was: a can of {} and a bottle of {}", now.can, now.bottle);
        player.settle();
    }
}

const AddSolver added({"FillWaterController"}, solveMeasure);

}  // namespace
}  // namespace sb
