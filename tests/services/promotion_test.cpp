/*
 * Checks how lists of promoted games are read, fetched and turned into a strip on the title
 * screen. A list names an address, a number and the games it is meant for; its icons are fetched
 * next, and a separate server decides whether the strip appears. The fixture serves a good list
 * and icon for both places, and tests replace single files before going online. The promotion
 * manager is shared, so what one title screen fetched is still there for the next.
 */
#include "services/promotion.h"

#include "engine/net/http.h"
#include "engine/resources/picture_codec.h"
#include "engine/scene/scenes.h"
#include "services/promotion_list.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace sb {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Key, testing::MatchesRegex;

TEST(PromotionList, ReadsWhatIsSoundAndStopsAtAFault) {
    const struct {
        std::string file;
        MoreGameManager::Addresses addresses;
        bool whole;
    } cases[] = {
        {"#a|1|900|more\r\n\r\nb|2|628\nc|03|901\n", {{"1", "a"}, {"03", "c"}}, true},
        {"\xef\xbb\xbf"
         "a|1|900",
         {{"1", "a"}},
         true},
        {"#a|../x|900\nb|-1|900\nc| 2|900\nd|99999999999|900\ne||900\nf|4|900", {{"4", "f"}}, true},
        {"#a|1|900\nb|2\nc|3|900", {{"1", "a"}}, false},
        {"#a|1|900\nb|01|900", {{"1", "a"}}, false},
        {"", {}, false},
        {"#a|1|900" + std::string(PromotionList::mostLines + 1, '\n'), {}, false},
    };
    for (const auto& [file, addresses, whole] : cases) {
        // Entries for the game's own number, 628, are skipped. A bad picture number, such as ../x
        // or one beyond an int, drops just its line. A missing field or a repeated number, 1 and
        // 01, ends the reading and keeps what came before. Too many lines yield nothing at all.
        // The byte order mark is a separate literal because its last escape would otherwise
        // swallow the letter a.
        const PromotionList list = PromotionList::read(file, "628");
        EXPECT_EQ(list.addresses, addresses) << file;
        EXPECT_EQ(list.whole, whole) << file;
    }
}

class Promotions : public GameTest {
protected:
    Promotions() {
        addTemplate(MoreGameManager::homeStrip, "name: strip");
        for (const std::string list : {"game", "home"}) {
            // The second line is meant for the game itself, so no 2.PNG is served or expected to
            // be requested.
            server.put(list + "/config.txt", "#https://example.org/a|1|900\nhttps://example.org/b|2|628");
            server.put(list + "/1.PNG", icon);
        }
    }

    void startOnline() {
        // The addresses must be in place before the manager starts and frames run, or nothing
        // would be requested.
        for (const char* key : {"promotion_server", "game_info_server"}) settings().set(key, server.base());
        GameManager::GetInstance();
        awaitReplies();
    }
    void showTitle() {
        scenes().load("home");
        awaitReplies();
    }
    /// And the replies to the requests that they lead to.
    void awaitReplies() {
        // An empty queue is not yet the end, since a later frame may start the next request.
        // Twenty rounds of a frame and a full drain leave room for lists, icons and the strip.
        for (int frame = 0; frame < 20; ++frame) {
            runFrames();
            while (http().pending() > 0) http().poll();
        }
    }
    static int strips() { return world().find(MoreGameManager::homeStripParent)->childCount(); }
    static MoreGameManager& manager() { return MoreGameManager::GetInstance(); }

    const std::string icon = encodePng(Pixels(8, 4));
    LoopbackServer server;
};

TEST_F(Promotions, WithoutAddressesTheTitleScreenAsksNobody) {
    scenes().load("home");
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        ASSERT_EQ(http().pending(), 0);
    }
    EXPECT_FALSE(wasLogged("1111"));
}

TEST_F(Promotions, FetchesEachListAndIconOnceWithAStamp) {
    startOnline();
    // The list is exact, so a repeated request would fail as well. The dot before v matches the
    // question mark, which has a meaning of its own in a pattern.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre(MatchesRegex("/game/config.txt.v=[0-9]{14}"),
                                                                 MatchesRegex("/home/config.txt.v=[0-9]{14}"),
                                                                 MatchesRegex("/game/1.PNG.v=[0-9]{14}"),
                                                                 MatchesRegex("/home/1.PNG.v=[0-9]{14}")));
    EXPECT_EQ(manager().urlList.at("1"), "https://example.org/a");
    EXPECT_EQ(manager().iconInfo_icon.at(1)->size(), Vec2(8, 4));
    EXPECT_FALSE(world().find("strip"));
}

TEST_F(Promotions, OnlyAYesFromTheGameInfoServerPlacesTheStripAndOnlyOne) {
    startOnline();
    const std::pair<const char*, int> repliesAndStrips[] = {
        {R"({"state": 1, "comment": 0})", 0}, {"<html>", 0}, {R"({"state": 1, "comment": 1})", 1}};
    // The yes comes last, because a strip placed earlier would spoil the counts of zero.
    for (const auto& [reply, expected] : repliesAndStrips) {
        server.put("getgameinfo.php", reply);
        showTitle();
        EXPECT_EQ(strips(), expected) << reply;
    }
    EXPECT_THAT(server.requests(), Contains("/getgameinfo.php?gameid=628"));
    // Asking again while the strip stands must not add a second one.
    manager().showHomeAD(MoreGameManager::homeStrip, MoreGameManager::homeStripParent);
    EXPECT_EQ(strips(), 1);
}

TEST_F(Promotions, AFailedIconIsLeftOutAndTheListStillCompletes) {
    // Picture 2 is not an image, and 3 and 4 are not on the server. Icon 1 alone remains, yet the
    // list is announced as complete. The long last field ends in END, so finding that in the log
    // would mean it was written out in full.
    server.put("game/config.txt", "#a|1|900\nb|2|901\nc|3|902\nd|4|" + std::string(900, '9') + "END");
    server.put("game/2.PNG", "no picture");
    List<bool> announced;
    // The listener is added before going online so that it hears the announcement.
    manager().downLodeOver.add({&manager(), [&](bool ok) { announced.push_back(ok); }});
    startOnline();
    EXPECT_THAT(manager().iconInfo, ElementsAre(Key(1)));
    EXPECT_EQ(announced, List<bool>{true});
    EXPECT_FALSE(wasLogged("END"));
}

TEST_F(Promotions, ARefusedListIsAnnouncedAndNotAskedForAgain) {
    int failures = 0;
    manager().downLodeOver.add({&manager(), [&](bool ok) { failures += !ok; }});
    settings().set("promotion_server", server.base() + "nowhere/");
    showTitle();
    showTitle();
    // Two failures are one for each list. The second title screen adds neither a failure nor a
    // request.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(manager().isHaveInfo || manager().isHaveInfo_home);
}

TEST_F(Promotions, ABrokenListLeavesTheFeatureOff) {
    // The first line is sound and its icon is available, but the fault after it must keep that
    // icon from being used, even though the other server says yes.
    server.put("home/config.txt", "#a|1|900\nbroken");
    server.put("getgameinfo.php", R"({"state": 1, "comment": 1})");
    startOnline();
    showTitle();
    EXPECT_THAT(manager().iconInfo_icon, IsEmpty());
    EXPECT_EQ(strips(), 0);
}

}  // namespace
}  // namespace sb
