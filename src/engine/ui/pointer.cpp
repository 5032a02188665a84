/*
 * Finds who gets a pointer event and hands it over. `receiverOf` climbs from the hit object to the
 * first one that handles the kind; `deliver` stays on the object it is given. Both ask
 * `handlerOf`, so they agree on who counts.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/component.h"

namespace sb {
namespace {

PointerHandler* handlerOf(Component& component, Pointer kind) {
    if (!(kind == Pointer::Exit ? component.enabled() : component.running())) return nullptr;
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && handler->handles(kind) ? handler : nullptr;
}

}  // namespace

Handle<Object> receiverOf(Handle<Object> hit, Pointer kind) {
    for (; hit; hit = hit->parent()) {
        for (const auto& component : hit->ownedComponents()) {
            if (handlerOf(*component, kind)) return hit;
        }
    }
    return {};
}

bool deliver(Handle<Object> target, const PointerEvent& event) {
    if (!target) return false;
    // Chosen beforehand: a handler that hides the object does not rob the next one of the event.
    List<std::pair<Handle<Component>, PointerHandler*>> handlers;
    for (const auto& component : target->ownedComponents()) {
        if (auto* handler = handlerOf(*component, event.kind)) handlers.emplace_back(*component, handler);
    }
    for (const auto& [component, handler] : handlers) {
        // An earlier handler may have destroyed this component, and the raw handler pointer would
        // then dangle.
        if (component) guarded(*component, [&] { handler->onPointer(event); });
    }
    // Counts the handlers chosen at the start, whatever became of them.
    return !handlers.empty();
}

}  // namespace sb
