#pragma once

#include "engine/scene/component.h"

namespace sb {

/// Puts an interface text on the label of its own object when it starts.
class InterfaceLabel : public Component {
public:
    int textId = 0;  ///< 0 leaves the label as it is.

    void check(ContentReport& report) const override;

private:
    void onStart() override;
};

/// Puts an interface text on the object's label now.
void setLabel(Object& label, int textId);

}  // namespace sb
