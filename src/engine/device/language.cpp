/*
 * Maps a locale name to one of the game's languages, and takes the system's locale from the
 * environment.
 */
#include "engine/device/language.h"

#include <cstdlib>

#include "engine/base/strings.h"

namespace sb {
namespace {

// A script tag outranks a region, so `zh_Hans_HK` is simplified although `hk` alone means
// traditional. The tags must be in lower case already.
Language chineseScript(const List<std::string>& tags) {
    if (tags.contains("hans")) return Language::ChineseSimplified;
    if (tags.contains("hant")) return Language::ChineseTraditional;
    if (tags.contains("cn") || tags.contains("sg")) return Language::ChineseSimplified;
    if (tags.contains("tw") || tags.contains("hk") || tags.contains("mo"))
        return Language::ChineseTraditional;
    return Language::Chinese;
}

}  // namespace

Language languageOfLocale(std::string_view locale) {
    // Cuts off the encoding and the modifier: `zh_TW.UTF-8` becomes `zh_tw`, which then splits
    // into `zh` and `tw`.
    const std::string name = lowerCase(locale.substr(0, locale.find_first_of(".@")));
    const List<std::string> tags = split(replaced(name, "-", "_"), '_');
    const std::string& code = tags.front();
    if (code == "zh") return chineseScript(tags);
    if (code == "ja") return Language::Japanese;
    if (code == "ko") return Language::Korean;
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    if (code == "ru") return Language::Russian;
    if (code == "en" || code == "c" || code == "posix") return Language::English;
    return Language::Other;
}

Language systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides, even if its language comes out as `Other`.
        if (locale && *locale) return languageOfLocale(locale);
    }
    return Language::English;
}

}  // namespace sb
