#include "core/panels/panel_manager.h"
#include "core/text/fixed_messages.h"
#include "core/text/text_tables.h"
#include "engine/device/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"
#include "engine/ui/stacking.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace sb {
namespace {

using Texts = GameTest;

TEST_F(Texts, FollowTheDevicesLanguageAtEveryLookUp) {
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Language::ChineseTraditional, "提示", "cn"},
        {Language::Japanese, "ヒント", "jp"},
        {Language::French, "Hints", "en"},
    };
    for (const auto& [language, hints, child] : cases) {
        device().setLanguage(language);
        Object& label = spawn(
            "{use: ui/label, with: {id: 26}, langue_change: {}, children: [{name: cn}, {name: jp}, {name: "
            "en}]}");
        runFrames();
        EXPECT_EQ(label.get<Text>()->text, hints);
        for (const Object& picture : label.children()) EXPECT_EQ(picture.active(), picture.name == child);
        EXPECT_EQ(fonts().missingGlyphs(langChange::text1()), "");
    }
}

TEST_F(Texts, AMissingInterfaceTextIsAFaultButAMissingItemIsNot) {
    EXPECT_EQ(readItemData::getInfo("nothing") + readItemData::getMiaoshuInfo("nothing"), "");
    EXPECT_EQ(takeErrors(), "");
    EXPECT_EQ(otherInfo::getInfo(-5), "");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("GameID---5"));
}

TEST_F(Texts, ATableEndsAtItsFirstRowWithoutAKey) {
    resources().addText("table", R"([{"id": 1}, {"id": ""}, {"id": "3"}])");
    EXPECT_EQ(tableRows("table", "id").size(), 1);
}

TEST_F(Texts, ALabelWithoutAnIdKeepsItsOwnWords) {
    Object& label = spawn(R"({use: ui/label, Text: {text: 'one\ntwo'}, ReplaceText_n: {}})");
    runFrames();
    EXPECT_EQ(label.get<Text>()->text, "one\ntwo");
}

TEST_F(Texts, TheCoresScreensFitInEveryLanguage) {
    const auto inspect = [this](const std::string& name) {
        screenshot(name);
        for (const Text& text : world().stage().getAllBelow<Text>()) {
            EXPECT_FALSE(text.overflows()) << text.text;
            EXPECT_EQ(text.missingGlyphs(), "");
        }
    };
    addView(1, "{use: ui/view, with: {art: levels/01/scene1}, children: [{use: ui/view_arrow}]}");
    enterLevel();
    give("screwdriver");
    for (const Language language : {Language::English, Language::ChineseSimplified, Language::Japanese}) {
        device().setLanguage(language);
        const std::string suffix = byLanguage("-zh", "-ja", "-en");
        scenes().load("loading");
        wait(0.7);
        inspect("loading" + suffix);
        wait(3);
        select("screwdriver");
        inspect("hud" + suffix);
        PanelManager::openOnLayer("Prefabs/public/reData", layer::ui);
        wait(0.5);
        inspect("reset" + suffix);
    }
}

TEST_F(Texts, ABitmapFontDrawsTheGlyphsOfItsDescription) {
    resources().addSprite("digits", {100, 50});
    resources().addText("digits",
                        "common lineHeight=20 scaleW=100 scaleH=50\r\nchars count=2\r\n"
                        "char id=49   x=0  y=0  width=8  height=20 xoffset=0 yoffset=0 xadvance=9\r\n"
                        "char id=55   x=50 y=10 width=10 height=20 xoffset=2 yoffset=5 xadvance=14\r\n");
    spawn(
        "{BitmapFont: {sprite: digits}, MyFont: {m_myFont: ., m_data: digits}, BitmapText: {font: ., text: "
        "'1?7'}}");
    runFrames();
    DrawList drawn;
    drawScene(drawn);

    ASSERT_EQ(drawn.vertices().size(), 8u);
    for (const auto& [position, uv] :
         {std::pair<Vec2, Vec2>{{11, 0}, {0.5f, 0.4f}}, {{21, 20}, {0.6f, 0.8f}}}) {
        EXPECT_THAT(drawn.vertices(),
                    testing::Contains(testing::AllOf(testing::Field(&Vertex::position, IsNear(position)),
                                                     testing::Field(&Vertex::uv, IsNear(uv)))));
    }
}

}  // namespace
}  // namespace sb
