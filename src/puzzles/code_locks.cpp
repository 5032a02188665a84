/*
 * Opens a lock when its numbered children show the right texts. The two variants bind their own
 * input, and after each tap or finished edit showsCode compares what `entry` finds with what
 * `code` wants, place by place. A match leads to `success`, which asks for the prerequisites
 * before it sets `isOver`, opens the lock and calls `over`. A variant supplies `entry`, and may
 * lengthen `code`, which also sets how many children `places` looks for.
 */
#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/ui/input_field.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A lock whose children "1", "2", ... must each show a text of their own: `a1`, `a2`, ...
class CodeLock : public baseGuizi {
public:
    static void describe(Schema<CodeLock>& schema) {
        schema.field("btnCount", &CodeLock::btnCount);
        schema.field("a1", &CodeLock::a1);
        schema.field("a2", &CodeLock::a2);
        schema.field("a3", &CodeLock::a3);
        schema.field("a4", &CodeLock::a4);
        schema.field("a5", &CodeLock::a5);
        schema.field("a6", &CodeLock::a6);
        schema.method("success", &CodeLock::success);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        // Testing btnCount - 1 as an index turns away 0 as well as a count beyond the length of
        // the code.
        report.require(code().hasIndex(btnCount - 1), fmt::format("btnCount must be 1 to {}", code().size()));
        for (int number = 1; number <= btnCount; ++number)
            report.require(entry(number),
                           fmt::format("the child \"{}\" is missing or shows no text", number));
    }

    /// Opens the lock, if its prerequisites hold.
    void success() {
        // A refusal leaves `isOver` unset, so the lock still takes input and can be tried again.
        if (!GetCanOp()) return onRefused();
        isOver = true;
        onOpen();
        over();
    }

protected:
    virtual void onRefused() {}
    /// Ends all input.
    virtual void over() {}

    /// Whether the first `btnCount` places show the code.
    bool showsCode() const {
        const List<std::string> wanted = code();
        // With a `btnCount` of 0 the index is -1 and the answer is false; otherwise the loop would
        // compare nothing and report a match.
        if (!wanted.hasIndex(btnCount - 1)) return false;
        for (int number = 1; number <= btnCount; ++number) {
            const std::string* shown = entry(number);
            if (!shown || *shown != wanted[number - 1]) return false;
        }
        return true;
    }

    virtual List<std::string> code() const { return {a1, a2, a3, a4, a5, a6}; }
    /// Null for a place that the lock does not have.
    virtual std::string* entry(int number) const = 0;

    /// The places that exist.
    List<Handle<Object>> places() const {
        List<Handle<Object>> found;
        // Goes by the length of the code, not by `btnCount`: with a count of 3 and four wheels,
        // the fourth is still bound and turns, but is not compared.
        for (int number = 1; number <= code().size(); ++number) {
            if (entry(number)) found.push_back(find(std::to_string(number)));
        }
        return found;
    }

    int btnCount = 0;
    std::string a1, a2, a3, a4, a5, a6;
    bool isOver = false;
};

/// Up to eight digit wheels; a tap counts one up.
class inputNumbPassWord final : public CodeLock {
public:
    static void describe(Schema<inputNumbPassWord>& schema) {
        schema.field("a7", &inputNumbPassWord::a7);
        schema.field("a8", &inputNumbPassWord::a8);
        schema.method("Click", &inputNumbPassWord::Click);
    }

    void Click(Object& wheel) {
        if (isOver) return;
        audioManager::playButtonSound();
        std::string& shown = digitOf(wheel);
        // A text that is no number counts as 0, so the first tap on it shows 1.
        const int digit = parseInt(shown).value_or(0);
        shown = std::to_string(digit == 9 ? 0 : digit + 1);
        if (showsCode()) success();
    }

private:
    // Returns the label's own string, so an assignment changes what is shown. The wheel must have
    // a "Text" child with a Text, which `places` has already tested through `entry`.
    static std::string& digitOf(const Object& wheel) { return wheel.find("Text")->get<Text>()->text; }

    void onStart() override {
        for (Object& wheel : places())
            NewEventInterface::AddOnEvent(wheel, {this, &inputNumbPassWord::Click});
        isInit = true;
    }

    void onEnable() override {
        // Before onStart has run, enabling leaves the digits as the content set them; each later
        // enabling puts the existing wheels back to "0".
        if (!isInit) return;
        for (const Object& wheel : places()) digitOf(wheel) = "0";
    }

    void onRefused() override { log::info("1212"); }

    List<std::string> code() const override { return {a1, a2, a3, a4, a5, a6, a7, a8}; }

    std::string* entry(int number) const override {
        const Handle<Object> label = find(fmt::format("{}/Text", number));
        return label && label->get<Text>() ? &label->get<Text>()->text : nullptr;
    }

    std::string a7, a8;
    bool isInit = false;
};

/// Up to six fields that are typed into.
class inputPasword final : public CodeLock {
public:
    static void describe(Schema<inputPasword>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.method("EditEnd", &inputPasword::EditEnd);
        schema.method("over", &inputPasword::over);
    }

    void EditEnd() {
        if (!isOver && showsCode()) success();
    }

    void over() override {
        // `places` returns only children with an InputField, so the result of `get` needs no test
        // here.
        for (const Object& field : places()) field.get<InputField>()->interactable = false;
    }

private:
    void onStart() override {
        // Bound to the end of an edit rather than a tap, so a half-typed text is not compared.
        for (Object& field : places())
            NewEventInterface::AddOnEvent(field, {this, &inputPasword::EditEnd}, "onEditEnd");
    }

    std::string* entry(int number) const override {
        const Handle<Object> field = find(std::to_string(number));
        return field && field->get<InputField>() ? &field->get<InputField>()->text : nullptr;
    }
};

}  // namespace

SB_COMPONENT_BASE(CodeLock);
SB_COMPONENT(inputNumbPassWord);
SB_COMPONENT(inputPasword);

}  // namespace sb
