/*
 * Swaps an item the player puts in for another by a fixed table, asking for a pick first when the
 * table lists two. The list in offer drives the exchange: a put fills it, a pick narrows it to one
 * name, and taking the result empties it, which lets the next item in. The pictures follow that
 * list, and it is saved at every change so that onStart can bring an open exchange back.
 */
#include "core/events/click_binding.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"

namespace sb {
namespace {

struct Trade {
    std::string item;
    List<std::string> offer;  ///< One item, or two to choose from.
};

// The seven rows with two choices trade among themselves: whatever they offer is accepted again.
// g3_shu1 and g3_shu3 are not accepted, so those trades go one way.
const List<Trade> trades = {
    {"g13_tang", {"g3_shu1"}},
    {"g3_zhi2", {"g3_shu3"}},
    {"g3_daozi", {"g3_jiandao", "g13_jiaodai"}},
    {"g3_luosidao", {"g13_pen", "g3_qianzi"}},
    {"g3_qianzi", {"g3_luosidao", "g13_fangdajing"}},
    {"g3_jiandao", {"g3_daozi", "g13_pen"}},
    {"g13_jiaodai", {"g13_fangdajing", "g3_daozi"}},
    {"g13_pen", {"g3_jiandao", "g3_luosidao"}},
    {"g13_fangdajing", {"g13_jiaodai", "g3_qianzi"}},
};

// Pages are marked per step: picking g3_jiandao marks 39, and taking it marks 40.
const ItemPages putPages = {{"g13_tang", 49}, {"g3_zhi2", 47}};
const ItemPages pickedPages = {
    {"g3_daozi", 35}, {"g3_jiandao", 39}, {"g13_pen", 41}, {"g3_luosidao", 43}, {"g3_qianzi", 51}};
const ItemPages takenPages = {{"g3_daozi", 36}, {"g3_jiandao", 40}, {"g13_pen", 42},  {"g3_luosidao", 44},
                              {"g3_shu3", 48},  {"g3_shu1", 50},    {"g3_qianzi", 52}};

constexpr const char* resultKey = "g13_zhihuan_get";
constexpr const char* choicesKey = "g13_zhihuan_choose";

}  // namespace

/// Takes an item and offers another for it, or a choice of two. It never completes.
class g3_zhihuan final : public baseGuizi {
public:
    static void describe(Schema<g3_zhihuan>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("what the crib offers in exchange");
        schema.field("itemShows", &g3_zhihuan::itemShows);
        schema.field("getShows", &g3_zhihuan::getShows);
        schema.field("shows", &g3_zhihuan::shows);
        schema.field("putBtn", &g3_zhihuan::putBtn);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        if (!itemShows || !getShows || !shows || !putBtn) return report.require(false, "a part is not set");
        report.require(getShows->childCount() >= itemShows->childCount(), "each result needs an origin");
        for (const Trade& trade : trades) {
            report.require(canShow(trade.offer),
                           fmt::format("the offer for \"{}\" lacks a picture", trade.item));
        }
    }

private:
    void onStart() override {
        NewEventInterface::AddOnEvent(itemShows, {this, &g3_zhihuan::getClick});
        NewEventInterface::AddOnEvent(putBtn, {this, &g3_zhihuan::putClick});
        for (Object& choice : shows->children()) {
            NewEventInterface::AddOnEvent(choice, {this, &g3_zhihuan::chooseClick});
            if (const Handle<Image> image = choice.get<Image>()) image->alphaHitThreshold = 0.5f;
        }

        const std::string result = GetOtherInfo(resultKey, "");
        const List<std::string> saved = split(result.empty() ? GetOtherInfo(choicesKey, "") : result, ',');
        // A saved name without its pictures drops the whole offer, and the machine starts empty.
        if (canShow(saved)) offer = saved;
        showOffer();
    }

    // A lone item needs only its result picture. With two, each needs a choice picture as well as
    // a result picture, since either may become the result. An empty list passes.
    bool canShow(const List<std::string>& items) const {
        for (const std::string& item : items) {
            if (!childNamed(itemShows, item) || (items.size() > 1 && !childNamed(shows, item))) return false;
        }
        return true;
    }

    void putClick() {
        // Refuses a second item even while the first is still flying in and nothing shows yet.
        if (!offer.empty()) return;
        for (const Trade& trade : trades) {
            if (trade.item != selectedItem()) continue;
            // Tested before the item is sent, so the player keeps it when the offer could not be
            // shown.
            if (!canShow(trade.offer))
                return log::error("{} cannot show its offer for {}", path(), trade.item);
            sendSelectedItemTo(putBtn);
            // Saved before the timer runs, so leaving during the flight does not cost the player
            // the exchange.
            setOffer(trade.offer);
            timerManager::addTimer(flyInSeconds, {this, &g3_zhihuan::revealOffer});
            return putPages.mark(*this, trade.item);
        }
    }

    void chooseClick(Object& choice) {
        setOffer({choice.name});
        revealOffer();
        pickedPages.mark(*this, choice.name);
    }

    void getClick() {
        const Handle<Object> result = firstShownChild(itemShows);
        if (!result) return;
        // Once hidden, the result is not found by a second tap, so it is handed over once.
        result->hide();
        handOver(*this, originFor(result, getShows), result->name);
        setOffer({});
        takenPages.mark(*this, result->name);
    }

    // Writes both keys each time, so at most one is filled. Putting in g3_daozi saves
    // "g3_jiandao,g13_jiaodai" as choices; picking g3_jiandao empties that key and saves the name
    // as the result.
    void setOffer(const List<std::string>& items) {
        offer = items;
        SetOtherInfo(resultKey, offer.size() == 1 ? offer[0] : "");
        SetOtherInfo(choicesKey, offer.size() > 1 ? join(offer, ",") : "");
    }

    // Hides the choices unless two are on offer. It leaves the results alone unless there is
    // exactly one, so getClick has to hide the taken one itself.
    void showOffer() {
        for (Object& choice : shows->children())
            choice.setActive(offer.size() > 1 && offer.contains(choice.name));
        if (offer.size() == 1) showOnly(itemShows, offer[0]);
    }

    /// A result fades in; choices are simply there.
    void revealOffer() {
        showOffer();
        // While two choices are up no result is shown, so the image stays empty and the fade is
        // skipped.
        const Handle<Object> result = firstShownChild(itemShows);
        if (const Handle<Image> image = result ? result->get<Image>() : Handle<Image>()) {
            image->color = {1, 1, 1, 0};
            tween::fade(*image, 1, 1);
        }
    }

    Handle<Object> itemShows;  ///< A child for each result; a tap takes the one that is shown.
    Handle<Object> getShows;   ///< Where the results fly from, in the same order.
    Handle<Object> shows;      ///< A child for each choice.
    Handle<Object> putBtn;

    List<std::string> offer;  ///< What the player is owed, from the put on and so before it shows.
};
SB_COMPONENT(g3_zhihuan);

}  // namespace sb
