#include "core/events/click_binding.h"
#include "core/util.h"

namespace sb {
namespace {

/// Passes a tap on a board piece to the puzzle on its grandparent, as the call "Click1".
class btnClick : public Component {
public:
    static void describe(Schema<btnClick>& schema) { schema.field("hasDown", &btnClick::hasDown); }

protected:
    virtual void showPressed(bool pressed) { object().child(0).setActive(pressed); }

private:
    void onStart() override {
        if (hasDown) NewEventInterface::AddOnEvent(object(), {this, [this] { showPressed(true); }}, "onDown");
        NewEventInterface::AddOnEvent(object(), {this, &btnClick::click}, hasDown ? "onUp" : "onClick");
    }

    void click() {
        if (hasDown) showPressed(false);
        find("../..")->call("Click1", Handle(object()));
    }

    bool hasDown = false;  ///< The first child is its pressed look, and any release counts.
};

/// The same, with a look that gives way to the pressed one.
class btnClick_g7_s3_2 final : public btnClick {
public:
    static void describe(Schema<btnClick_g7_s3_2>& schema) {
        schema.field("showItem", &btnClick_g7_s3_2::showItem);
    }

private:
    void showPressed(bool pressed) override {
        btnClick::showPressed(pressed);
        Util::SetActive(showItem, !pressed);
    }

    Handle<Object> showItem;
};

/// Relays the release of a press that began on the piece, wherever it ends.
class ReleaseRelay : public Component, public PointerHandler {
public:
    bool handles(Pointer kind) const override { return kind == Pointer::Down || kind == Pointer::Up; }
    void onPointer(const PointerEvent& event) override {
        if (event.kind == Pointer::Up) relay();
    }

private:
    virtual void relay() = 0;
};

/// To the grandparent, with the piece's object.
class btnClick_c final : public ReleaseRelay {
    void relay() override { find("../..")->call("Click1", Handle(object())); }
};

/// To the parent, with the piece's transform.
class btnClick_one final : public ReleaseRelay {
    void relay() override { find("..")->call("Click1", Transform{object()}); }
};

}  // namespace

SB_COMPONENT(btnClick);
SB_COMPONENT(btnClick_g7_s3_2);
SB_COMPONENT(btnClick_c);
SB_COMPONENT(btnClick_one);

}  // namespace sb
