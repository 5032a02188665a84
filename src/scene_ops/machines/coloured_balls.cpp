// The machine that colours balls, and the door that takes them. A ball in the bar is named by its kind and
// a copy number: "g3_redBall2".

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"

namespace sb {
namespace {

const List<std::string> ballKinds = {"g3_whiteBall", "g3_greenBall", "g3_blueBall", "g3_redBall",
                                     "g3_yellowBall"};
const List<std::string> dyes = {"blue", "red", "yellow", "green"};
const ItemPages dyedPages = {
    {"g3_redBall", 11}, {"g3_greenBall", 12}, {"g3_blueBall", 13}, {"g3_yellowBall", 14}};

constexpr int dialDigits = 4;
constexpr int recolouringsToComplete = 4;
constexpr int doorSockets = 4;

std::string kindOf(const std::string& item) {
    for (const std::string& kind : ballKinds) {
        if (contains(item, kind)) return kind;
    }
    return {};
}

/// The first of the kind's four names that the player does not hold; empty when all are held.
std::string freeCopyOf(const std::string& kind) {
    std::string held;
    for (const std::string& item : SQLManager::GetInventory()) {
        if (contains(item, kind)) held += item.back();
    }
    for (const char copy : {'1', '2', '3', '4'}) {
        if (held.find(copy) == std::string::npos) return kind + copy;
    }
    return {};
}

}  // namespace

/// Turns a ball into one of the colour that its dial lights. The trays are saved; the dial and the count of
/// recolourings, which completes it from the fourth on, are not.
class g3_changeColor final : public baseGuizi {
public:
    static void describe(Schema<g3_changeColor>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("the ball in the vat and its colour");
        schema.field("light", &g3_changeColor::light);
        schema.field("put", &g3_changeColor::put);
        schema.field("get", &g3_changeColor::get);
        schema.field("getShow", &g3_changeColor::getShow);
        schema.field("okBtn", &g3_changeColor::okBtn);
        schema.field("btns", &g3_changeColor::btns);
        schema.entries("btns", &g3_changeColor::btns, Count::exactly(dialDigits));
        schema.field("bleached", &g3_changeColor::bleached);
        schema.field("codes", &g3_changeColor::codes);
        schema.entries("codes", &g3_changeColor::codes,
                       Count::exactly(dyes.size()));  // Blue, red, yellow, green.
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const std::string& code : codes) {
            report.require(code.size() == dialDigits && code.find_first_not_of("0123456789") == code.npos,
                           fmt::format("the code \"{}\" is not four digits", code));
        }
        if (!light || !put || !get || !getShow || !okBtn) return report.require(false, "a part is not set");
        requirePictures(report, light, dyes);
        for (const Object& tray : {put, get, getShow}) requirePictures(report, tray, ballKinds);
    }

private:
    void onStart() override {
        const List<std::string> trays = split(GetOtherInfo("changeColor", ","), ',');
        showOnly(put, trays[0]);
        if (trays.hasIndex(1)) showOnly(get, trays[1]);

        if (btns.size() < dialDigits) log::error("{}: btns is too short", path());
        for (int i = 0; i < btns.size() && i < dialDigits; ++i) {
            NewEventInterface::AddOnEvent(btns[i], {this, [this, i] { numClick(i); }});
        }
        NewEventInterface::AddOnEvent(put, {this, &g3_changeColor::putClick});
        NewEventInterface::AddOnEvent(get, {this, &g3_changeColor::getClick});
        NewEventInterface::AddOnEvent(okBtn, {this, &g3_changeColor::okClick});
    }

    void numClick(int button) {
        char& digit = num[button];
        digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
        btns[button]->find("Text")->get<Text>()->text = std::string(1, digit);
        const int dye = codes.indexOf(num);
        changeLight(dyes.hasIndex(dye) ? dyes[dye] : "white");
    }

    void changeLight(const std::string& color) {
        showOnly(light, color);
        ball = fmt::format("g3_{}Ball", color);
    }

    void putClick() {
        if (firstShownChild(get) || firstShownChild(put)) return;
        const std::string item = selectedItem();
        const Handle<Object> picture = childNamed(put, kindOf(item));
        if (!picture) return;
        picture->show();
        popIn(picture);
        gameSceneManager::instance->useItem(item);
        recordPut(*this, item);
        SetOtherInfo("changeColor", picture->name + ",");
    }

    void okClick() {
        const Handle<Object> before = firstShownChild(put);
        if (recolouring || !before || firstShownChild(get)) return;
        const Handle<Object> after = childNamed(get, ball);
        // A dial that matches no code bleaches: say so, or the vat seems to have done nothing.
        const Handle<Object> remark = ball == ballKinds[0] ? bleached : Handle<Object>();
        const auto swap = [before, after, remark] {
            before->hide();
            before->get<Image>()->color = Color::white;
            after->get<Image>()->color = {1, 1, 1, 0};
            after->show();
            if (remark) remark->show();
        };
        tween::sequence(*this)
            .append(tween::fade(*before, 0, 1))
            .callback({this, swap})
            .append(tween::fade(*after, 1, 1))
            .onEnd({this, [this] { recolouring = false; }});
        recolouring = true;
        SetOtherInfo("changeColor", "," + ball);
        if (++count >= recolouringsToComplete) OtherCheck();
    }

    void getClick() {
        const Handle<Object> picture = firstShownChild(get);
        if (!picture) return;
        const std::string item = freeCopyOf(picture->name);
        if (item.empty()) return;
        picture->hide();
        handOver(*this, childNamed(getShow, picture->name), item);
        SetOtherInfo("changeColor", ",");
        dyedPages.mark(*this, picture->name);
    }

    Handle<Object> light;    ///< A child for each dye, and "white".
    Handle<Object> put;      ///< The input tray; like the next two, it has a child for each kind.
    Handle<Object> get;      ///< The output tray.
    Handle<Object> getShow;  ///< Where a new ball flies from.
    Handle<Object> okBtn;
    List<Handle<Object>> btns;  ///< Each shows its digit in its child "Text".
    Handle<Object> bleached;    ///< Shown when a ball comes out white, such as a remark.
    List<std::string> codes = {"2130", "1302", "3021", "0213"};  ///< For blue, red, yellow and green.

    std::string num = "0000";
    std::string ball = "g3_whiteBall";  ///< The kind that it makes now.
    int count = 0;
    bool recolouring = false;
};
SB_COMPONENT(g3_changeColor);

/// Four sockets that complete when each holds a ball of its own colour.
class g3_door final : public baseGuizi {
public:
    static void describe(Schema<g3_door>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("the balls put in");
        schema.field("btns", &g3_door::btns);
        schema.field("showItems", &g3_door::showItems);
        schema.field("expected", &g3_door::expected);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(hasFourOfEach(), "btns, showItems and expected need four entries each");
        for (int i = 0; i < btns.size() && i < expected.size(); ++i) {
            if (btns[i]) requirePictures(report, btns[i], {expected[i]});
        }
    }

private:
    bool hasFourOfEach() const {
        return btns.size() == doorSockets && showItems.size() == doorSockets &&
               expected.size() == doorSockets;
    }

    void onStart() override {
        if (!hasFourOfEach()) log::error("{}: btns, showItems and expected need four entries each", path());
        const List<std::string> saved = split(GetOtherInfo("g3_door", ",,,"), ',');
        for (int i = 0; i < btns.size() && i < doorSockets; ++i) {
            const std::string entry = saved.hasIndex(i) ? saved[i] : "";
            log::info("{}", entry);
            if (const Handle<Object> picture = pictureOf(entry, i)) {
                picture->show();
                putItem[i] = entry;
            }
            NewEventInterface::AddOnEvent(btns[i], {this, [this, i] { click(i); }});
        }
    }

    Handle<Object> pictureOf(const std::string& item, int socket) const {
        for (Object& picture : btns[socket]->children()) {
            if (contains(item, picture.name)) return picture;
        }
        return {};
    }

    void click(int socket) {
        log::info("{}", socket);
        // Once the balls have freed what they hold, they stay; another round would complete it again.
        if (isSatisfied() && GetCanOp()) return;
        if (const Handle<Object> shown = firstShownChild(btns[socket])) {
            takeOut(shown, socket);
        } else if (putItem[socket].empty()) {
            putIn(selectedItem(), socket);
        } else {
            return;  // Its ball is still in the air.
        }
        SetOtherInfo("g3_door", join(putItem, ","));
        if (isSatisfied() && GetCanOp()) OtherCheck();
    }

    void takeOut(Object& picture, int socket) {
        log::info("{}", picture.name);
        picture.hide();
        const Handle<Object> origins = showItems.hasIndex(socket) ? showItems[socket] : Handle<Object>();
        handOver(*this, origins ? childNamed(origins, picture.name) : origins, putItem[socket]);
        putItem[socket].clear();
    }

    void putIn(const std::string& item, int socket) {
        if (item.empty()) return;
        log::info("{}", item);
        const Handle<Object> picture = pictureOf(item, socket);
        if (!picture) return;
        sendSelectedItemTo(btns[socket]);
        const auto land = [picture] {
            picture->show();
            popIn(picture);
        };
        timerManager::addTimer(flyInSeconds, {this, land});
        putItem[socket] = item;
        recordPut(*this, item);
    }

    bool isSatisfied() const {
        for (int i = 0; i < doorSockets; ++i) {
            if (!expected.hasIndex(i) || !contains(putItem[i], expected[i])) return false;
        }
        return true;
    }

    List<Handle<Object>> btns;       ///< The sockets, each with a child for each kind that fits.
    List<Handle<Object>> showItems;  ///< For each socket, where its balls fly from.
    List<std::string> expected = {"g3_greenBall", "g3_redBall", "g3_yellowBall", "g3_blueBall"};

    List<std::string> putItem = {"", "", "", ""};  ///< With their copy numbers.
};
SB_COMPONENT(g3_door);

}  // namespace sb
