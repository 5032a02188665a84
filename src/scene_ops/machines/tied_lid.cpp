/*
 * Opens a lid when two independent conditions hold: its item has been put, and each of three parts
 * has its target form. Completing the put and tapping a part both end in openIfReady, so the two
 * can be met in either order. The child shown under each part is the board itself; `states` only
 * remembers which parts match their target and must be kept in step with it. A saved
 * comma-separated text carries the forms across a restart and to a mirror in the view.
 */
#include "scene_ops/machines/tied_lid.h"

#include <algorithm>
#include <array>

#include "core/events/click_binding.h"
#include "core/util.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"
#include "scene_ops/put/put_operation.h"

namespace sb {

void showForms(Object& mirror, const std::string& text) {
    if (text.empty()) return;
    const List<std::string> forms = split(text, ',');
    const List<Handle<Object>> parts = mirror.children();
    // Entries pair with children by index; whatever has no counterpart on the other side is left
    // alone.
    for (int i = 0; i < parts.size() && i < forms.size(); ++i) showOnly(*parts[i], forms[i]);
}

/// A lid that opens once its item is put, its outer two parts are cut and its middle one is taped. The put
/// and the form of each part are saved, so that a restart keeps the cuts and the tape.
class g5_putItem_op_s1_3 final : public PutOperation {
public:
    static void describe(Schema<g5_putItem_op_s1_3>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("that its item is put, and which parts are cut or taped");
        schema.field("showOPs", &g5_putItem_op_s1_3::showOPs);
        schema.field("opBtns", &g5_putItem_op_s1_3::opBtns);
        schema.field("close", &g5_putItem_op_s1_3::close);
        schema.field("open", &g5_putItem_op_s1_3::open);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        report.require(hasKey(), keyMissing);
        for (int i = 0; i < targets.size(); ++i) {
            report.require(hasPart(i), partMissing);
            if (hasPart(i)) requirePictures(report, showOPs[i], {untouched, cut, taped});
        }
    }

private:
    static constexpr const char* keyMissing = "请设置不销毁道具的唯一识别码，或该操作的保存健!!!!";
    static constexpr const char* partMissing = "showOPs and opBtns need three entries each";
    // The children of a part, of which one is shown.
    static inline const std::string untouched = "def", cut = "cut", taped = "op";
    static inline const List<std::string> targets{cut, taped, cut};

    // partsKey is built from one of these two, so at least one has to be set.
    bool hasKey() const { return !putItem_itemKey.empty() || !saveOpenInfoKey.empty(); }
    bool hasPart(int i) const { return showOPs.hasIndex(i) && showOPs[i] && opBtns.hasIndex(i) && opBtns[i]; }

    void onStart() override {
        PutOperation::onStart();
        for (const std::string& item : useItems) {
            if (!hasKey()) log::error("{}", keyMissing);
            // Recovers the put half of the condition after a restart; restoreParts below recovers
            // the other half.
            if (!item.empty() && wasPut(item)) isOver = true;
        }
        for (int i = 0; i < targets.size(); ++i) {
            if (!hasPart(i)) return log::error("{}: {}", path(), partMissing);
            NewEventInterface::AddOnEvent(opBtns[i], {this, [this, i] { opClick(i); }});
        }
        restoreParts();
    }

    void onPut(const std::string&) override {
        if (!hasKey()) log::error("{}", keyMissing);
    }
    void complete(const std::string&) override {
        isOver = true;
        openIfReady();
    }

    void opClick(int part) {
        const Handle<Object> shown = firstShownChild(showOPs[part]);
        if (shown && List<std::string>{untouched, cut, taped}.contains(shown->name)) {
            // An untouched part goes to its target, a cut part to taped and a taped part back to
            // cut. The next form decides the tool: g5_daopian to cut, g5_jiaodai to tape. On part
            // 0 the tape thus turns "cut" into "op" and the state to false, until the blade turns
            // it back.
            const std::string& next = shown->name == untouched ? targets[part]
                                      : shown->name == cut     ? taped
                                                               : cut;
            if (selectedItem() == (next == cut ? "g5_daopian" : "g5_jiaodai")) {
                shown->hide();
                Util::SetActive(childNamed(showOPs[part], next), true);
                states[part] = next == targets[part];
                saveParts();
            }
        }
        // Runs even when nothing changed: onStart restores both conditions without calling this,
        // so a tap after a restart can still open the lid.
        openIfReady();
    }

    std::string partsKey() const {
        return (saveOpenInfoKey.empty() ? putItem_itemKey : saveOpenInfoKey) + "_parts";
    }

    void saveParts() {
        List<std::string> forms;
        for (int i = 0; i < targets.size(); ++i) {
            const Handle<Object> shown = firstShownChild(showOPs[i]);
            forms.push_back(shown ? shown->name : untouched);
        }
        const std::string saved = join(forms, ",");
        SetOtherInfo(partsKey(), saved);
        // The view may show the same parts, as the cords of a case seen on a bunk.
        if (const Handle<Object> mirror = sceneObject("partsRoot/" + partsKey())) showForms(*mirror, saved);
    }

    void restoreParts() {
        const std::string saved = GetOtherInfo(partsKey(), "");
        // Without a saved text the parts stay as the scene has them, and their states stay false.
        if (saved.empty()) return;
        const List<std::string> forms = split(saved, ',');
        for (int i = 0; i < targets.size() && i < forms.size(); ++i) {
            // An unknown form leaves its part as it is, with its state false, rather than hiding
            // all three forms.
            if (!List<std::string>{untouched, cut, taped}.contains(forms[i])) continue;
            // Only the three forms are hidden, by name; other children of the part are not
            // touched.
            for (const std::string& form : {untouched, cut, taped})
                Util::SetActive(childNamed(showOPs[i], form), false);
            Util::SetActive(childNamed(showOPs[i], forms[i]), true);
            states[i] = forms[i] == targets[i];
        }
    }

    void openIfReady() {
        // The states start out false, so a part that has not been worked yet keeps the lid shut.
        if (!isOver || std::ranges::count(states, false) > 0) return;
        Util::SetActive(close, false);
        Util::SetActive(open, true);
        onOpen();
    }

    List<Handle<Object>> showOPs;  ///< The parts.
    List<Handle<Object>> opBtns;
    Handle<Object> close;
    Handle<Object> open;
    std::array<bool, 3> states{};  ///< Which parts are in their target form.
};
SB_COMPONENT(g5_putItem_op_s1_3);

}  // namespace sb
