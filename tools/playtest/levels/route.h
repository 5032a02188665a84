#pragma once

#include "playtest/levels/walkthrough.h"

namespace sb {

/// Walks by real taps to a view, a close-up or, with "item:NAME", an item's viewer.
void walkTo(Session& session, const std::string& where, int level, const List<Way>& listedWays);

}  // namespace sb
