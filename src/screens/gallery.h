#pragma once

#include "engine/scene/component.h"

namespace sb {

/// A one-off panel that its button `close` destroys at once.
class Gallery : public Component {
public:
    static void describe(Schema<Gallery>& schema) { schema.field("close", &Gallery::close); }
    void check(ContentReport& report) const override;

protected:
    void bindClose();

private:
    void dismiss();

    Handle<Object> close;
};

}  // namespace sb
