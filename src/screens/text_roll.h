#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace sb {

class Text;

/// Moves something upwards at a steady speed, except while the pointer is held anywhere.
class TextRoll {
public:
    /// Takes `height / speed` seconds wherever the content begins. Without speed it stands still.
    void start(Object& content, float height, float speed);
    /// Shows an interface text and rolls it by its own height and `margin`. Gives the text's height.
    float startText(Object& content, Text& text, int textId, float margin, float speed);
    /// To be called every frame.
    void followPointer();

private:
    void moveOn(float distance);

    Handle<Object> content;
    Tween tweener;
    float target = 0;
    float speed = 0;
};

}  // namespace sb
