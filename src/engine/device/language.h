#pragma once

#include <string_view>

namespace sb {

/// The system languages that some text of the game tells apart.
enum class Language {
    English,
    Chinese,  ///< With no word on the script.
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Russian,
    Other,
};

inline bool isChinese(Language language) {
    return language == Language::Chinese || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

/// From a name such as "zh_TW.UTF-8", "zh-Hans" or "ja".
Language languageOfLocale(std::string_view locale);
/// From the first of LC_ALL, LC_MESSAGES and LANG that is set.
Language systemLanguage();

}  // namespace sb
