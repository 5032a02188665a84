#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Passes the end of a cut scene on to the step that opened it.
class animCB final : public Component {
public:
    Callback<> cb;

    static void describe(Schema<animCB>& schema) { schema.method("OverCB", &animCB::OverCB); }

    void OverCB() { cb(); }
};

}  // namespace sb
