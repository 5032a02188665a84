#pragma once

#include "core/panels/pop_up.h"

namespace sb {

/// A dialog that warns before progress is lost, and takes one answer.
class ResetDialog : public PopUp {
public:
    static void describe(Schema<ResetDialog>& schema);

    void Click(Object& button);

protected:
    /// Scales it open, with that interface text as its question.
    void open(int questionId);
    virtual void answered(bool confirmed) = 0;
    /// With the button sound.
    void dismiss();

private:
    Handle<Object> close_btn;
    Handle<Object> cancel_btn;
    Handle<Object> YES_btn;
    bool hasAnswer = false;
};

}  // namespace sb
