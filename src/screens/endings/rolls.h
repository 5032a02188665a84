#pragma once

#include "engine/scene/component.h"
#include "screens/text_roll.h"

namespace sb {

/// Rolls the text of the last ending, with a button to the office at its foot. It marks the game finished.
class showOverText1 final : public Component {
public:
    static void describe(Schema<showOverText1>& schema);

    void showOverText(int id);

private:
    void onFrame() override { roll.followPointer(); }

    Handle<Object> passBtn;
    Handle<Object> content;
    Handle<Text> text;
    float height = 435;
    float speed = 20;
    TextRoll roll;
};

}  // namespace sb
