#pragma once

#include <string>

#include "engine/data/json.h"
#include "engine/scene/component.h"

namespace sb {

enum class LanguageGroup { Chinese, Japanese, English };

/// From the device's language, at every call.
LanguageGroup languageGroup();

/// The one of three that belongs to the language group.
template <class T>
const T& byLanguage(const T& chinese, const T& japanese, const T& english) {
    const LanguageGroup group = languageGroup();
    return group == LanguageGroup::Chinese ? chinese : group == LanguageGroup::Japanese ? japanese : english;
}

/// What the "国家" cell of this language group's rows holds. The tables differ in their word for English.
std::string countryWord(const char* english = "USA");

/// The rows of a text table, up to the first whose `keyColumn` is empty. A missing table is a logged error.
List<Json> tableRows(const std::string& resource, const char* keyColumn);

/// Loads the interface texts, once a run, when it is created.
class otherInfo final : public Component {
public:
    /// A miss is logged and gives the empty text.
    static std::string getInfo(int id);

private:
    void onCreate() override;
};

/// Loads the items' names and descriptions, once a run, when it starts.
class readItemData final : public Component {
public:
    // A miss gives the empty text.
    static std::string getInfo(const std::string& item);
    static std::string getMiaoshuInfo(const std::string& item);

private:
    void onStart() override;
};

}  // namespace sb
