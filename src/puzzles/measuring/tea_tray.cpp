#include "scene_ops/items/item_moves.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr const char* teapot = "s1_chahu";
constexpr float pourSeconds = 1;

const List<int>& targets() {
    static const List<int> pours{2, 4, 1, 3};
    return pours;
}

/// Four cups, each of which wants its own number of pours from the teapot.
class DaoshuiChaTuo final : public baseGuizi {
public:
    static void describe(Schema<DaoshuiChaTuo>& schema) {
        schema.field("anis", &DaoshuiChaTuo::anis);
        schema.method("Click", &DaoshuiChaTuo::Click);
        schema.method("Check", &DaoshuiChaTuo::Check);
        schema.method("IsConTrue", &DaoshuiChaTuo::IsConTrue);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(anis.size() == targets().size(), "anis needs a picture for each of the four cups");
    }

    void Click(int cup) {
        if (!isCon || selectedItem() != teapot) return;
        if (!bs.hasIndex(cup) || !anis.hasIndex(cup)) return log::error("{} has no cup {}", path(), cup);
        isCon = false;
        callLater("IsConTrue", pourSeconds);
        showPour(anis[cup], ++bs[cup]);
        Check();
    }

    void Check() {
        if (!GetCanOp() || bs != targets()) return;
        log::info("1");
        onOpen();
    }

    void IsConTrue() { isCon = true; }

private:
    void onEnable() override {
        cancelCalls();
        isCon = true;
        for (Object& picture : anis) picture.hide();
        bs.assign(targets().size(), 0);
    }

    /// The children of an optional "level" are the cup after one pour, two and so on.
    static void showPour(Object& picture, int pours) {
        // Shown afresh, so that its clip plays at every pour.
        picture.hide();
        picture.show();
        const Handle<Object> level = picture.find("level");
        if (!level) return;
        const int shown = std::min(pours, level->childCount()) - 1;
        for (Object& height : level->children()) height.setActive(height.siblingIndex() == shown);
    }

    List<Handle<Object>> anis;  ///< Each cup's pouring picture.
    List<int> bs;               ///< The pours into each cup.
    bool isCon = true;          ///< Taps are accepted.
};

}  // namespace

SB_COMPONENT(DaoshuiChaTuo);

}  // namespace sb
