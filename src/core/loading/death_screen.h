#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

class Graphic;

/// Fades the level to black, says what happened, and loads the level again.
class BlackScreen final : public Component {
public:
    static void describe(Schema<BlackScreen>& schema);

    /// With view 0 the saved view stays; with dialogue 0 there is a silence. The value is stored under the
    /// key, if there is one.
    void show(int view, int talkId, const std::string& prefsKey, float value);

private:
    void onBlack();
    void over();

    Handle<Graphic> imageBG;
    int toScene = 0;
    int talkID = 0;
};

}  // namespace sb
