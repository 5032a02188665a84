#include "core/text/labels.h"

#include "core/text/text_tables.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"

namespace sb {
namespace {

/// An interface text on a label.
class TextShow final : public InterfaceLabel {
public:
    static void describe(Schema<TextShow>& schema) { schema.field("textID", &TextShow::textId); }
};

/// The same under another field name.
class show_Text final : public InterfaceLabel {
public:
    static void describe(Schema<show_Text>& schema) { schema.field("id", &show_Text::textId); }
};

/// Turns each backslash and "n" in its label into a line break.
class ReplaceText_n final : public Component {
    void onStart() override {
        Text& label = get<Text>();
        label.text = replaced(label.text, "\\n", "\n");
        log::info("text.preferredHeight---{}", label.preferredHeight());
    }
};

/// Shows only its child "cn", "jp" or "en", whichever is the player's language.
class langue_change final : public Component {
    void onStart() override {
        for (Object& child : object().children()) child.hide();
        Util::SetActive(find(byLanguage("cn", "jp", "en")), true);
    }
};

}  // namespace

SB_COMPONENT(TextShow);
SB_COMPONENT(show_Text);
SB_COMPONENT(ReplaceText_n);
SB_COMPONENT(langue_change);

void InterfaceLabel::onStart() {
    if (textId != 0) setLabel(object(), textId);
}

void InterfaceLabel::check(ContentReport& report) const {
    report.require(static_cast<bool>(get<Text>()), "needs a Text on its object");
}

void setLabel(Object& label, int textId) {
    label.get<Text>()->text = otherInfo::getInfo(textId);
}

}  // namespace sb
