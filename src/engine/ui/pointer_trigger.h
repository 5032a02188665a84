#pragma once

#include <map>

#include "engine/scene/action.h"
#include "engine/ui/pointer.h"

namespace sb {

/// Takes every pointer event of its object, listened to or not, and hands it to actions and listeners.
/// Only drags and the wheel pass on while nobody listens for them, so that a list of triggers still scrolls.
class PointerTrigger : public Component, public PointerHandler {
public:
    static void describe(Schema<PointerTrigger>& schema);

    /// The listeners from code; they come after the actions of scene data.
    Signal<const PointerEvent&>& on(Pointer kind) { return signals_[kind]; }

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;

private:
    const List<Action>* actionsFor(Pointer kind) const;
    bool listensFor(Pointer kind) const;

    std::map<Pointer, Signal<const PointerEvent&>> signals_;
    List<Action> click_, down_, up_, enter_, exit_, dragBegin_, drag_, dragEnd_;
};

}  // namespace sb
