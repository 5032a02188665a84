#pragma once

#include "engine/scene/callback.h"

namespace sb {

/// The global channel of one type of message: `add` subscribes, and calling it publishes.
template <class Message>
Signal<const Message&>& messages() {
    static Signal<const Message&> channel;
    return channel;
}

}  // namespace sb
