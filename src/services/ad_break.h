#pragma once

#include "core/panels/pop_up.h"

namespace sb {

/// Announces a break for an ad. Every second time it can be skipped.
class NowShowADPanel final : public PopUp {
public:
    static void describe(Schema<NowShowADPanel>& schema);

    /// What "lookBtn" does. Without it, that button leaves the panel open.
    void showTip(Callback<> watch) { CB = std::move(watch); }

private:
    void onCreate() override;

    void Click(Object& tapped);
    void close();

    Handle<Object> lookBtn;
    Handle<Object> goOnGameBtn;
    Callback<> CB;
};

}  // namespace sb
