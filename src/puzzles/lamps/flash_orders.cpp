#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Buttons that flash lamps. It completes at every press once the presses so far contain the answer.
class FlashOrder : public baseGuizi {
public:
    static void describe(Schema<FlashOrder>& schema) {
        schema.field("answer", &FlashOrder::answer);
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!answer.empty(), "the answer is empty");
    }

protected:
    /// Whether the answer has been given by now.
    bool flash(Object& lamp, float fadeSeconds, const std::string& symbol) {
        tween::sequence(lamp)
            .append(tween::fade(lamp, 1, fadeSeconds))
            .append(tween::fade(lamp, 0, fadeSeconds));
        value += symbol;
        return contains(value, answer);
    }

private:
    std::string answer;
    std::string value;
};

/// A white signal lamp, "0" in the answer, and a blue one, "1".
class g1_tanZhaoDeng final : public FlashOrder {
public:
    static void describe(Schema<g1_tanZhaoDeng>& schema) {
        schema.field("white", &g1_tanZhaoDeng::white);
        schema.field("blue", &g1_tanZhaoDeng::blue);
        schema.field("whiteBtn", &g1_tanZhaoDeng::whiteBtn);
        schema.field("blueBtn", &g1_tanZhaoDeng::blueBtn);
    }

private:
    void onStart() override { bindQuietly({whiteBtn, blueBtn}, {this, &g1_tanZhaoDeng::click}); }

    void click(int lamp) {
        if (!flash(lamp == 0 ? white : blue, 0.5f, std::to_string(lamp))) return;
        log::info("true");
        onOpen();
    }

    Handle<Object> white, blue, whiteBtn, blueBtn;
};

/// Any number of buttons. Each enters its name, and flashes the child of `shows` that shares it.
class g5_shunxu final : public FlashOrder {
public:
    static void describe(Schema<g5_shunxu>& schema) {
        schema.field("btns", &g5_shunxu::btns);
        schema.field("shows", &g5_shunxu::shows);
    }

private:
    void onStart() override { bindQuietly(btns, {this, &g5_shunxu::click}); }

    void click(int index) {
        const std::string& name = btns[index]->name;
        if (flash(shows->find(name), 0.2f, name)) onOpen();
    }

    List<Handle<Object>> btns;
    Handle<Object> shows;
};

}  // namespace

SB_COMPONENT_BASE(FlashOrder);
SB_COMPONENT(g1_tanZhaoDeng);
SB_COMPONENT(g5_shunxu);

}  // namespace sb
