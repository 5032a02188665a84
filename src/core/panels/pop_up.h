#pragma once

#include "engine/scene/component.h"

namespace sb {

/// A one-off panel whose child "root" scales open, and shut again before the panel is destroyed.
class PopUp : public Component {
public:
    static void describe(Schema<PopUp>& schema) { schema.child("root", &PopUp::root); }

protected:
    void popIn();
    /// Only the first call counts, so an impatient second tap does not start the shrinking anew.
    void popOut(float seconds);
    bool closing() const { return leaving; }
    /// Sets `PanelManager::isUiShow`, and clears it when the panel is destroyed.
    void makeModal();

    void onDestroy() override;

    Handle<Object> root;

private:
    bool leaving = false;
    bool modal = false;
};

}  // namespace sb
