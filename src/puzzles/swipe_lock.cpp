#include "engine/ui/pointer.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

// A cell's children.
constexpr int offPicture = 0;
constexpr int onPicture = 1;

/// A grid whose cells flip as the pointer slides into them, and must all be on.
class HuaDongPW final : public baseGuizi {
public:
    static void describe(Schema<HuaDongPW>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btn", &HuaDongPW::btn);
        schema.field("black", &HuaDongPW::black);
        schema.field("white", &HuaDongPW::white);
        schema.method("Init", &HuaDongPW::Init);
        schema.method("Check", &HuaDongPW::Check);
        schema.method("OnBeginDrag", &HuaDongPW::OnBeginDrag);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        if (!btn) return report.require(false, "btn is missing");
        for (const Object& cell : btn->children()) {
            report.require(cell.childCount() >= 2, "the cell " + cell.name + " needs two pictures");
        }
    }

    void Init() {
        for (const Object& cell : white) showOnly(cell.children(), offPicture);
        for (const Object& cell : black) showOnly(cell.children(), onPicture);
    }

    void Check() {
        for (const Object& cell : btn->children()) {
            if (!cell.child(onPicture).active()) return;
        }
        if (GetCanOp()) onOpen();
        log::info("PWsuccess");
    }

    void OnBeginDrag() { log::info("11"); }

private:
    void onEnable() override { Init(); }

    Handle<Object> btn;          ///< The parent of the cells.
    List<Handle<Object>> black;  ///< The cells that start on.
    List<Handle<Object>> white;  ///< Those that start off.
};

/// A cell of that grid. It flips only with the tag "PW".
class PW_box final : public Component, public PointerHandler {
public:
    bool handles(Pointer kind) const override { return kind == Pointer::Enter; }

    void onPointer(const PointerEvent&) override {
        if (object().tag != "PW") return;
        log::info("{}", object().name);
        showOnly(object().children(), object().child(offPicture).active() ? onPicture : offPicture);
        find("../..")->get<HuaDongPW>()->Check();
    }
};

}  // namespace

SB_COMPONENT(HuaDongPW);
SB_COMPONENT(PW_box);

}  // namespace sb
