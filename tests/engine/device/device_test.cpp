/*
 * Checks how the engine reads the user's language and data folder from the environment, which
 * addresses it opens, and how settings override their defaults. The environment is changed through
 * a scoped helper, and the engine is asked while that helper lives. Opened addresses end up in a
 * recording callback or in a small script found through PATH, so no browser starts.
 */
#include "engine/device/device.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/list.h"
#include "engine/device/settings.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive the object, as string
    // literals do.
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty if the variable was not set, which the destructor tells apart from one set to an empty
    // text.
    std::optional<std::string> before_;
};

TEST(Device, TellsTheLanguagesApart) {
    using enum Language;
    const std::pair<const char*, Language> cases[] = {
        {"zh", Chinese},
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh-Hans-HK", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"ja_JP.eucJP", Japanese},
        {"de@euro", German},
        {"kok_IN", Other},
        {"C.UTF-8", English},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;

    // An empty LC_ALL counts as unset, so LC_MESSAGES decides, ahead of LANG: Korean, not French.
    const Variable all("LC_ALL", ""), messages("LC_MESSAGES", "ko_KR"), lang("LANG", "fr_FR");
    EXPECT_EQ(Device().language(), Korean);
    // Destroyed before `all`, it puts back the empty text first; `all` then restores what the test
    // found.
    const Variable overriding("LC_ALL", "ru_RU");
    EXPECT_EQ(Device().language(), Russian);
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    Device device;
    List<std::string> opened;
    device.setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"", ":x", "shop://a", "file:///etc", "--help", "http:/x", "http:///x", "http://a b"}) {
        EXPECT_FALSE(device.openUrl(url)) << url;
    }
    device.setStoreScheme("market");
    for (const char* url : {"HTTPS://a.example/", "market://a", "marketing://a"}) device.openUrl(url);
    for (const char* scheme : {"file", "javascript", "data", "FILE", "vbscript", "shop"}) {
        device.setStoreScheme(scheme);
        device.openUrl(fmt::format("{}:///etc/passwd", scheme));
        device.openUrl("market://b");
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/", "market://a"));
}

TEST(Device, TheDesktopGetsTheAddressUntouchedByAShell) {
    const TempFolder folder;
    const auto opener = folder.path() / "xdg-open", pipe = folder.path() / "pipe";
    // The script reports its argument count and first argument. The temporary stream closes at the
    // end of the statement, so the script is complete before it is run.
    std::ofstream(opener) << "#!/bin/sh\necho \"$#:$1\" > " << pipe << "\n";
    chmod(opener.c_str(), S_IRWXU);
    mkfifo(pipe.c_str(), S_IRWXU);
    const Variable path("PATH", folder.path());
    ASSERT_TRUE(Device().openUrl("http://a.example/?$(id)&b;'c"));
    std::string received;
    // Opening the pipe blocks until the script writes to it, so no pause is needed. The leading
    // "1:" proves that the address arrived as one argument.
    std::ifstream(pipe) >> received;
    EXPECT_EQ(received, "1:http://a.example/?$(id)&b;'c");
}

TEST(Device, SavesGoToTheUsersDataFolder) {
    const Variable home("HOME", "/home/ada"), ignored("XDG_DATA_HOME", "relative");
    EXPECT_EQ(defaultDataFolder("game"), "/home/ada/.local/share/game");
    const Variable data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultDataFolder("game"), "/data/game");
}

TEST(Settings, AFileOverridesDefaultsWithTextsAsWritten) {
    const TempFolder folder;
    // 0451 must keep its leading zero instead of turning into a number, and the bare "channel:"
    // replaces "Test" with an empty text.
    std::ofstream(folder.path() / "s.yaml") << "# Ours\nid: 0451\nchannel:\n";
    Settings settings({{"id", ""}, {"channel", "Test"}, {"server", "none"}});
    settings.loadFile(folder.path() / "s.yaml");
    EXPECT_EQ(settings.text("id"), "0451");
    EXPECT_EQ(settings.text("channel"), "");
    EXPECT_EQ(settings.text("server"), "none");
    EXPECT_THROW(settings.set("other", ""), Error);
    EXPECT_THROW(settings.loadFile(folder.path() / "missing"), Error);
    EXPECT_THROW(settings.loadFile(folder.path()), Error);
}

TEST(Settings, ABadFileNamesItsLineAndChangesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"id: 1\nother: 2", "s.yaml:2: \"other\" is not a setting"},
        {"id: 1\nid: 2", "s.yaml:2: \"id\" is given twice"},
        {"id: [1]", "s.yaml:1: \"id\" takes one text"},
        {"- id", "s.yaml:1: settings are"},
        {"id: " + std::string(5000, '['), "s.yaml:1: "},
    };
    Settings settings(Settings::Values{{"id", "default"}});
    // The first two texts hold a valid id before the bad line, so finding "default" afterwards
    // shows that nothing is applied until the whole text has passed.
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { settings.load(yaml, "s.yaml"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(message)));
        EXPECT_EQ(settings.text("id"), "default");
    }
}

}  // namespace
}  // namespace sb
