#pragma once

#include "engine/scene/component.h"

namespace sb {

/// The office door, which slides open, stands a while and slides shut.
class MenClick final : public Component {
public:
    /// The door that started last.
    static inline Handle<MenClick> instance;

    static void describe(Schema<MenClick>& schema);

    void openMen();

private:
    void onStart() override { instance = this; }

    Vec2 start;
    Vec2 end;
    float time = 0;       ///< Of each slide.
    Handle<Object> mask;  ///< Has no effect.
};

}  // namespace sb
