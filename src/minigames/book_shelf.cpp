#include "core/events/click_binding.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Items that are each dragged to a place of their own; dropped anywhere else, they jump back. It ignores its
/// prerequisites.
class bookPT final : public baseGuizi {
public:
    static void describe(Schema<bookPT>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("items", &bookPT::items);
        schema.field("colliders", &bookPT::colliders);
        schema.field("ans", &bookPT::ans);
        schema.child("colider", &bookPT::colider);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(colliders.size() == items.size() && ans.size() == items.size(),
                       "items, colliders and ans differ in length");
        for (int i = 0; i < colliders.size(); ++i) {
            report.require(colliders[i] && parseInt(colliders[i]->name) == i + 1,
                           fmt::format("target {0} must be named \"{0}\"", i + 1));
        }
    }

    /// Tells whether the pointer is inside the target of that item.
    void setIn(int item, bool inside) {
        if (isIn.hasIndex(item)) isIn[item] = inside;
    }

private:
    void onStart() override {
        isIn.resize(items.size());
        for (int i = 0; i < items.size(); ++i) {
            oldPos.push_back(items[i]->position);
            if (!colliders.hasIndex(i) || !ans.hasIndex(i)) {
                log::error("{}: item {} has no target or no placed picture", path(), i + 1);
                continue;
            }
            NewEventInterface::AddOnEvent(items[i], {this, &bookPT::onDrag}, "onDrag");
            NewEventInterface::AddOnEvent(items[i], {this, [this, i] { onEndDrag(i); }}, "onEndDrag");
        }
        timerManager::addTimer(1, {this, [this] { colider->show(); }});
    }

    void onDrag(Object& item) { item.position = NewEventInterface::GetInutPosition(); }

    void onEndDrag(int i) {
        if (!isIn[i]) {
            items[i]->position = oldPos[i];
            return;
        }
        items[i]->hide();
        colliders[i]->hide();
        ans[i]->show();
        for (const Object& placed : ans) {
            if (!placed.active()) return;
        }
        OtherCheck();
    }

    List<Handle<Object>> items;
    List<Handle<Object>> colliders;  ///< Each item's target.
    List<Handle<Object>> ans;        ///< Each item as it looks in its place.
    Handle<Object> colider;          ///< The targets' parent; shown after a second at the latest.
    List<Vec2> oldPos;
    List<bool> isIn;
};

/// Beside a `Sensor`, the target of the item whose number is its name, for the `bookPT` on its grandparent.
class collider_book final : public Component, public PointerHandler {
public:
    static void describe(Schema<collider_book>& schema) { schema.child("../..", &collider_book::bt); }

    bool handles(Pointer kind) const override { return kind == Pointer::Enter || kind == Pointer::Exit; }

    void onPointer(const PointerEvent& event) override {
        const bool inside = event.kind == Pointer::Enter;
        log::info("{} {}", object().name, inside ? "OnMouseEnter" : "OnMouseExit");
        bt->setIn(toInt(object().name) - 1, inside);
    }

private:
    Handle<bookPT> bt;
};

}  // namespace

SB_COMPONENT(bookPT);
SB_COMPONENT(collider_book);

}  // namespace sb
