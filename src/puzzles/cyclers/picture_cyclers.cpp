// Things to be looked through, one picture at a time.

#include "core/events/click_binding.h"
#include "engine/base/strings.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A rail of clothes, "1" to "4", that come to the front in turn. It completes at every press.
class g5_showChange final : public baseGuizi {
public:
    static void describe(Schema<g5_showChange>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("clothes", &g5_showChange::clothes);
        schema.field("btn", &g5_showChange::btn);
    }

private:
    void onStart() override { NewEventInterface::AddOnEvent(btn, {this, &g5_showChange::click}); }

    void click() {
        static const List<std::string> cycle{"3", "2", "1", "2", "3", "4"};
        clothes->find(cycle[num])->bringToFront();
        num = (num + 1) % cycle.size();
        onOpen();
    }

    Handle<Object> clothes;
    Handle<Object> btn;
    int num = 0;
};

/// A die that steps through its faces. It never completes.
class g6_shaizi final : public baseGuizi {
public:
    static void describe(Schema<g6_shaizi>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("shows", &g6_shaizi::shows);
        schema.field("btn", &g6_shaizi::btn);
        schema.method("changeShow", &g6_shaizi::changeShow);
    }

private:
    void onStart() override {
        changeShow(0);
        NewEventInterface::AddOnEvent(btn, {this, &g6_shaizi::click});
    }

    void click() {
        if (const int face = firstShown(shows); face >= 0) changeShow((face + 1) % shows.size());
    }
    void changeShow(int face) { showOnly(shows, face); }

    List<Handle<Object>> shows;
    Handle<Object> btn;
};

/// A slide viewer whose last picture only the 99th to 101st press show. With four pictures or more it
/// completes at every press.
class DianjiHuanTu final : public baseGuizi {
public:
    static void describe(Schema<DianjiHuanTu>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("gos", &DianjiHuanTu::gos);
        schema.field("index", &DianjiHuanTu::index);
        schema.field("clickAmout", &DianjiHuanTu::clickAmout);
        schema.method("Click", &DianjiHuanTu::Click);
    }

private:
    void Click() {
        ++clickAmout;
        for (int i = 0; i < gos.size(); ++i) {
            gos[i]->hide();
            if (i == 3) onOpen();
        }
        if (clickAmout >= 99 && clickAmout <= 101) return gos.back()->show();
        if (++index > gos.size() - 2) index = 0;
        gos[index]->show();
    }

    List<Handle<Object>> gos;
    int index = 0;
    int clickAmout = 0;
};

/// Signs that turn over one at a time. It completes at every press once all have been looked at.
class g5_s1_3_fanPaiZi final : public baseGuizi {
public:
    static void describe(Schema<g5_s1_3_fanPaiZi>& schema) {
        schema.savesBoard("which faces have been seen");
        schema.field("btns", &g5_s1_3_fanPaiZi::btns);
        schema.field("shows", &g5_s1_3_fanPaiZi::shows);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(shows.size() == btns.size(), "needs a face for each back");
    }

private:
    // The faces seen are kept, so that a player who turns them over a few at a time, across visits and
    // restarts, has turned them all.
    void onStart() override {
        isLook.assign(btns.size(), false);
        const List<std::string> seen = split(GetOtherInfo(saveName, ""), ',');
        for (int i = 0; i < seen.size() && i < isLook.size(); ++i) isLook[i] = seen[i] == "1";
        bindQuietly(btns, {this, &g5_s1_3_fanPaiZi::Click});
    }

    void turn(int sign, bool faceUp) {
        shows[sign]->setActive(faceUp);
        btns[sign]->setActive(!faceUp);
    }

    void Click(int sign) {
        if (cur_show >= 0) turn(cur_show, false);
        turn(sign, true);
        cur_show = sign;
        if (!isLook[sign]) {
            isLook[sign] = true;
            List<std::string> seen;
            for (const bool looked : isLook) seen.push_back(looked ? "1" : "0");
            SetOtherInfo(saveName, join(seen, ","));
        }
        if (!isLook.contains(false)) onOpen();
    }

    List<Handle<Object>> btns;   ///< The backs.
    List<Handle<Object>> shows;  ///< The faces.
    static constexpr const char* saveName = "bunk_cards_seen";

    List<bool> isLook;
    int cur_show = -1;
};

}  // namespace

SB_COMPONENT(g5_showChange);
SB_COMPONENT(g6_shaizi);
SB_COMPONENT(DianjiHuanTu);
SB_COMPONENT(g5_s1_3_fanPaiZi);

}  // namespace sb
