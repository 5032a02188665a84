/*
 * Checks the version check, time and address lookups, promoted games, rating and ad panels against
 * a local server. Nothing is asked for until goOnline points the settings at that server, and
 * answers put there stay until they are replaced. Requests finish only when they are polled, so
 * tests choose when a reply arrives. Addresses the game wants to open are recorded in a list
 * instead of being opened.
 */
#include <future>

#include "core/panels/panel_manager.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "services/ad_break.h"
#include "services/analytics.h"
#include "services/network_lookups.h"
#include "services/platform_bridge.h"
#include "services/promotion.h"
#include "services/version_check.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace sb {
namespace {

using httplib::Request, httplib::Response, testing::ElementsAre, testing::IsEmpty;

class Online : public GameTest {
protected:
    Online() {
        // The sign in a POSIX zone is reversed, so EAST-2 is two hours ahead of UTC. Expected
        // local times do not depend on the machine then. The change takes effect with tzset.
        setenv("TZ", "EAST-2", 1);
        tzset();
        device().setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        scenes().load("home");
        settle();
    }

    void goOnline() {
        // The game's number is added to this as a file name, giving v/628.txt. The other settings
        // use their own key as the path, except geolocation, which ends where the IP address is to
        // be appended.
        GameManager::updataURL = server.base() + "v";
        for (const char* key : {"date_source", "time_service", "ip_echo"})
            settings().set(key, server.base() + key);
        settings().set("geolocation", server.base() + "where?ip=");
    }
    // No frames run here, so game time stands still. Requests started by a reply are awaited too,
    // since the count is read again after each poll.
    static void awaitReplies() {
        while (http().pending() > 0) http().poll();
    }
    // Hands over the installed version by method name, then waits for the check it sets off and
    // for the panel it may open.
    void report(const std::string& installed) {
        WX_ZFB_PayManager::GetInstance().object().call("onReqGetVersion", installed);
        awaitReplies();
        settle();
    }
    template <class Result, class Lookup>
    static Result resultOf(Lookup lookUp) {
        std::optional<Result> result;
        lookUp(Callback<Result>(&GameManager::GetInstance(), [&](Result value) { result = value; }));
        awaitReplies();
        // This throws if the callback did not run, so a lookup must answer even when it fails,
        // with an empty value.
        return result.value();
    }
    static LocalTime time() { return resultOf<LocalTime>(NetworkManager::GetTimeAsync); }
    static std::string address() { return resultOf<std::string>(NetworkManager::GetIP); }
    static std::string location(const std::string& ip) {
        return resultOf<std::string>(std::bind_front(NetworkManager::GetLocationCode, ip));
    }
    Object& open(const std::string& panel) { return PanelManager::openOnLayer(panel, layer::ui); }
    static int panels() { return world().find(layer::ui)->childCount(); }

    LoopbackServer server;
    List<std::string> opened;
};

TEST_F(Online, WithTheDefaultSettingsThePlatformReportsAndNothingIsAskedFor) {
    WX_ZFB_PayManager::GetInstance().getVersion();
    // The requests must not even start, so the count is checked after each of the 90 frames and
    // not just at the end.
    for (int frame = 0; frame < 90; ++frame) {
        runFrames();
        ASSERT_EQ(http().pending(), 0);
    }
    EXPECT_EQ(WX_ZFB_PayManager::GetInstance().Version, platformBridge::versionCode());
    EXPECT_EQ(time(), LocalTime());
    // Joined, the two are empty only if both are.
    EXPECT_EQ(address() + location("10.0.0.1"), "");

    Analytics analytics;
    AnalyticsController controller(analytics);
    EXPECT_EQ(analytics.channel, "Test");
    EXPECT_EQ(analytics.account().type, Analytics::Account::Type::Anonymous);
    EXPECT_EQ(http().pending(), 0);
}

TEST_F(Online, OnlyANewerVersionIsOfferedAndOnlyASafeAddressOpened) {
    goOnline();
    // In order: the same version, a newer one without an address, the same with an empty line, a
    // version that is not a number, and an empty file.
    for (const char* file : {"12\nhttps://example.org", "14", "14\n", "new\nhttps://example.org", ""}) {
        server.put("v/628.txt", file);
        report("12");
        EXPECT_EQ(panels(), 0) << file;
    }
    for (const char* page : {"file:///etc/passwd", "https://example.org/new"}) {
        for (const auto& [answer, language, message] :
             {std::tuple("no", Language::English, "Your version: 12\nLatest version: 14"),
              {"ok", Language::Chinese, "当前版本：12-->最新版本：14"}}) {
            device().setLanguage(language);
            // Windows line ends and further lines must not disturb the version or the address.
            server.put("v/628.txt", fmt::format("14\r\n{}\r\nmore", page));
            report("12");
            EXPECT_EQ(shown("message").get<Text>()->text, message);
            // Both pages are offered with both answers, four rounds in all. The one round with a
            // web address and a yes is the one that may open something, hence the single entry at
            // the end.
            tap(answer);
            settle();
        }
    }
    // The server still offers 14 with a good address, so it is the unreadable installed version
    // that prevents an offer.
    report("twelve");
    EXPECT_EQ(panels(), 0);
    EXPECT_THAT(opened, ElementsAre("https://example.org/new"));
}

TEST_F(Online, AHugeCutOffOrRefusedReplyLeavesEveryFeatureOff) {
    goOnline();
    // This would be a valid offer of a newer version. Each fault carries it or replaces it, so a
    // panel would mean that a faulty reply was used.
    const std::string start = "14\nhttps://example.org\n";
    const httplib::Server::Handler faults[] = {
        [&](const Request&, Response& reply) { reply.body = start + std::string(9 << 20, '\n'); },
        [&](const Request&, Response& reply) {
            // The reply promises 100 bytes and breaks off after the 23 of the opening text.
            reply.set_content_provider(100, "text/plain",
                                       [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                           sink.write(start.data(), start.size());
                                           return false;
                                       });
        },
        [&](const Request&, Response& reply) { reply.status = 503, reply.body = start; },
        [](const Request&, Response& reply) { reply.set_redirect("http://127.0.0.1:1/"); },
    };
    for (const auto& fault : faults) {
        for (const char* path : {"v/628.txt", "date_source", "ip_echo", "where"}) server.serve(path, fault);
        report("12");
        EXPECT_EQ(panels(), 0);
        EXPECT_EQ(time(), LocalTime());
        EXPECT_EQ(address() + location("10.0.0.1"), "");
    }
    // A date source that fails ends the lookup; the second service is not tried in its place.
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains("/time_service")));
}

TEST_F(Online, ThePlayerCarriesOnWhileAReplyIsSlow) {
    goOnline();
    std::promise<void> release;
    // The future is shared because a handler must be copyable, which a plain future is not. The
    // handler blocks on the server's side until the promise is kept.
    server.serve("v/628.txt", [released = release.get_future().share()](const Request&, Response& reply) {
        released.wait();
        reply.body = "14\nhttps://example.org";
    });
    // Called directly, because report would wait for a reply that is still being held back.
    WX_ZFB_PayManager::GetInstance().checkVersion();
    tap("voice_btn");
    tap("close");
    EXPECT_EQ(http().pending(), 1);
    // This has to come before the wait, which would otherwise not end.
    release.set_value();
    awaitReplies();
    // The tap needs the offer on screen, so it also proves that the late reply was used.
    tap("ok");
}

TEST_F(Online, TheTimeComesFromAnExactDateHeaderOrElseTheTimeService) {
    goOnline();
    const struct {
        int status;
        std::string date, milliseconds;
        LocalTime expected;
    } cases[] = {
        {200, "Tue, 05 Mar 2024 15:07:09 GMT", "", {2024, 3, 5, 17, 7, 9}},
        {200, "Tue, 31 Feb 2024 15:07:09 GMT", "0=86400000", {}},
        {204, "", "0=86400000\n", {1970, 1, 2, 2, 0, 0}},
        {204, "", "0=1e300", {}},
        {204, "", "0", {}},
    };
    // 15:07:09 GMT is 17:07:09 in the test's zone. The 31st of February gives no time, and the
    // service's good answer does not replace it. Without a date, 86400000 milliseconds are one
    // day, so 2 January 1970 at 02:00 local time. A number too large and a reply without a value
    // give nothing.
    for (const auto& each : cases) {
        server.serve("date_source", [&](const Request&, Response& reply) {
            reply.status = each.status;
            reply.set_header("Date", each.date);
        });
        server.put("time_service", each.milliseconds);
        EXPECT_EQ(time(), each.expected) << each.date << each.milliseconds;
    }
}

TEST_F(Online, OnlyAnIpAddressIsLookedUpAndOnlyPlainXmlRead) {
    goOnline();
    server.put("where", "<r><query><a/><b/><c>NZ</c></query></r>");
    // Text that would add a parameter to the request is turned down before anything is sent, as
    // the list of requests below confirms.
    EXPECT_EQ(location("1.2.3.4&admin=1"), "");
    // Surrounding blanks are removed and the colons are escaped in the request.
    EXPECT_EQ(location(" ::1\n"), "NZ");
    EXPECT_THAT(server.requests(), ElementsAre("/where?ip=%3A%3A1"));
    // The code is the third element within query. Here it is absent, the document is cut short, or
    // a document type precedes an otherwise good reply.
    for (const char* xml :
         {"<query><a/><b/></query>", "<query>", "<!DOCTYPE q><query><a/><b/><c>NZ</c></query>"}) {
        server.put("where", xml);
        EXPECT_EQ(location("1.2.3.4"), "") << xml;
    }
    server.put("ip_echo", "1.2.3.4\n");
    // The echoed address comes back with its line end, which the location lookup is able to trim.
    EXPECT_EQ(address(), "1.2.3.4\n");
}

TEST_F(Online, PromotedGamesStandInOrderAndOpenTheirPages) {
    MoreGameManager& lists = MoreGameManager::GetInstance();
    lists.urlList =
        lists.urlList_icon = {{"0", "x"}, {"2", " https://example.org/2\t"}, {"10", "x"}, {"7", "x"}};
    // Game 7 gets no icon and is left out. Game 0 has both an icon and an address and is left out
    // as well.
    for (const int index : {10, 0, 2}) lists.iconInfo[index] = resources().sprite("ui/levels/rooms/1");
    lists.iconInfo_icon = lists.iconInfo;
    for (const char* panel : {"Prefabs/public/moreGamePanel", "ui/services/more_games_sliding"}) {
        Object& row = open(panel).find("root/Scroll View/Viewport/Content");
        ASSERT_EQ(row.childCount(), 2);
        // The order is by number; as text, 10 would come before 2.
        EXPECT_TRUE(row.child(0).find("2") && row.child(1).find("10"));
        // The row is 4 * 620 = 2480 wide, one place for each listed address, though two games are
        // shown.
        EXPECT_EQ(row.size.x, 4 * 620);
        settle();
        screenshot("more-games");
        tap("2/goto");
        tap("close");
        settle();
        EXPECT_EQ(panels(), 0);
    }
    open(MoreGameManager::homeStrip);
    tap("item/2");
    // Its address is a bare x, so the tap must open nothing. The three openings are from game 2 in
    // the two panels and the strip, with the blanks around its address removed.
    tap("item/10");
    screenshot("strip");
    EXPECT_EQ(opened, List<std::string>(3, "https://example.org/2"));
}

TEST_F(Online, OnlyFiveStarsCountAsARating) {
    addTemplate("rating", "{use: ui/services/star_rating, comment: {URL: 'https://example.org/rate'}}");
    for (const char* star : {"star4", "star5"}) {
        // In the second round this confirms that four stars opened nothing.
        EXPECT_THAT(opened, IsEmpty());
        open("rating");
        settle();
        tap("star5");
        // The last star tapped counts, so five followed by four is a rating of four.
        tap(star);
        tap("close");
        settle();
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/rate"));
    open("rating");
    // After a five-star rating the panel must close by itself when it is opened again.
    runFrames(2);
    EXPECT_EQ(panels(), 0);
}

TEST_F(Online, TheAdNoticeComesOnceAndABreakWithNothingToWatchStaysOpen) {
    // Two requests for the notice must produce one panel, so a single ok has to leave the layer
    // empty.
    spawn("showADTip: {}");
    spawn("showADTip: {}");
    settle();
    tap("ok");
    settle();
    EXPECT_EQ(panels(), 0);

    NowShowADPanel& pause = open("ui/services/ad_break").get<NowShowADPanel>();
    // Nothing to watch has been set, so this tap must leave the break open. Once showTip has
    // supplied a callback, the same button closes it.
    tap("lookBtn");
    EXPECT_TRUE(PanelManager::isUiShow);
    pause.showTip({&pause, [] {}});
    tap("lookBtn");
    EXPECT_FALSE(PanelManager::isUiShow);
    EXPECT_FALSE(open("ui/services/ad_break").find("root/goOnGameBtn")->active());

    open("ui/services/no_network");
    tap("leaveGame");
    EXPECT_TRUE(device().quitRequested());
}

}  // namespace
}  // namespace sb
