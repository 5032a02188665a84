/*
 * Bakes small YAML sources and reads back what comes out: JSON tables of texts, files that give
 * the place of each text, and fonts. A test writes its sources first, calls bake(), and then reads
 * the output through baked(), table() or fontHas(). The last test hands faulty sources to
 * expectReported() and checks that the sound entries still reach their table.
 */
#include <hb.h>
#include <nlohmann/json.hpp>

#include "bake_fixture.h"

namespace sb::bake {
namespace {

using nlohmann::json;

class TextsTest : public BakeTest {
protected:
    TextsTest() { options.overlayOf.clear(); }

    json table(const std::string& name) const { return json::parse(baked(listed("text Data/" + name))); }

    // HarfBuzz counts references, so each create is paired with one destroy here. A file that
    // cannot be read gives an empty blob, and the answer is then false for every character, so a
    // negative check means something only beside a positive one on the same font.
    bool fontHas(const std::string& name, char32_t character) const {
        hb_blob_t* blob = hb_blob_create_from_file((options.out / listed("font " + name)).c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        hb_codepoint_t glyph = 0;
        const bool found = hb_font_get_nominal_glyph(font, character, &glyph);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return found;
    }
};

TEST_F(TextsTest, SourcesBecomeTheRowsThatTheLoadersRead) {
    // The key 08 comes out as "8": numbers are normalised, not copied as text.
    write("ui/hud.text.yaml", "interface: {08: {en: Back, zh: 返回, ja: 戻る}}");
    write("levels/02/text.yaml", "hints: {1: {en: two, zh: 二, ja: に}}");
    write("levels/03/text.yaml", R"(
hints: {1: {en: "a\nb", zh: 三, ja: さん}}
tips: {5: {en: tip, zh: 示, ja: ひ}}
items: {key: {name: {en: Key, zh: 钥匙, ja: 鍵}}}
dialogue: {7: [{who: 2, en: Hello, zh: 好, ja: やあ}]}
choices: {9: [{en: Go, zh: 走, ja: 行く, then: 7}, {en: Stay, zh: 留, ja: 残る}]}
)");
    bake();

    EXPECT_EQ(table("OtherInfo"), R"([{"国家": "中国", "talkID": "8", "info": "返回"},
        {"国家": "USA", "talkID": "8", "info": "Back"}, {"国家": "日本", "talkID": "8", "info": "戻る"}])"_json);
    // Each hint gives three rows in the order zh, en, ja. Level 02 fills rows 0 to 2, so row 4 is
    // the English row of level 03, whose GameID "3" comes from the folder name.
    EXPECT_EQ(table("config")[4], R"({"国家": "美国", "GameID": "3", "Page": "1", "info": "a\nb"})"_json);
    EXPECT_EQ(table("GameTip")[1], R"({"国家": "美国", "talkID": "5", "info": "tip"})"_json);
    EXPECT_EQ(table("talkInfo")[1], R"({"国家": "USA", "talkID": "7", "info": "2|Hello", "info1": ""})"_json);
    // A choice carries its "then" before the bar; the second one has none and gets 0. The table
    // has four answer columns, and those left over stay empty.
    EXPECT_EQ(table("seleInfo")[1],
              R"({"国家": "USA", "选择ID": "9", "选A": "7|Go", "选B": "0|Stay", "选C": "", "选D": ""})"_json);
    EXPECT_EQ(table("itemPro"), R"([{"道具Id": "key", "道具名字_CN": "钥匙", "道具名字_EN": "Key",
        "道具名字_JP": "鍵", "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""}])"_json);
}

TEST_F(TextsTest, EachTextIsPlacedByItsLineInEachLanguage) {
    write("levels/03/text.yaml", R"(hints: {2: {en: a, zh: 三, ja: さん}}
dialogue:
  7:
    - {who: 1, en: Hello, zh: 好, ja: やあ}
    - who: 2
      en: Bye
      zh: 再见
      ja: またね
)");
    bake();
    EXPECT_EQ(baked("Data/config.places"),
              "3/2\tzh\tlevels/03/text.yaml\t1\n3/2\ten\tlevels/03/text.yaml\t1\n"
              "3/2\tja\tlevels/03/text.yaml\t1\n");
    EXPECT_EQ(baked("Data/talkInfo.places"),
              "7\tzh\tlevels/03/text.yaml\t4\t7\n7\ten\tlevels/03/text.yaml\t4\t6\n"
              "7\tja\tlevels/03/text.yaml\t4\t8\n");
}

TEST_F(TextsTest, FontsCoverTextsTemplatesAndCodeAndLittleElse) {
    options.code = folder.path() / "src";
    writeFile(options.code / "a.cpp", "show(\"한\");");
    write("panel.yaml", "text: 锚");
    write("text.yaml", "tips: {1: {en: a, zh: 舵, ja: 霧}}");
    bake();
    for (const char* font : {"fonts/sc", "fonts/jp"}) {
        // 한 occurs in the code, 锚 in the template, 舵 and 霧 in the texts, and both fonts must hold
        // them all. The last four are in no source and must be there regardless.
        for (const char32_t character : std::u32string(U"한锚舵霧éЖぬ…"))
            EXPECT_TRUE(fontHas(font, character));
        EXPECT_FALSE(fontHas(font, U'鲸'));
    }
}

TEST_F(TextsTest, FaultyEntriesAreReportedAndLeftOut) {
    write("a.text.yaml", "tips: {1: {en: a, zh: a, ja: a}}");
    // Each row is a file, its content and a part of the expected message, with the line between
    // colons. In d.text.yaml the comma ends the value "Well", so the second "well" is read as a
    // key.
    expectReported({
        {"b.text.yaml", "tips:\n  01: {en: a, zh: a, ja: a}", ":2: tips 1 is also written at"},
        {"c.text.yaml", "tips:\n  2: {en: a, zh: a}\n  3: {en: a, zh: a, ja: a}", ":2: \"ja\" is missing"},
        {"d.text.yaml", "tips: {4: {en: Well, well, zh: a, ja: a}}", ":1: unknown key \"well\""},
        {"e.text.yaml", "tips: {0: {en: a, zh: a, ja: a}}", ":1: \"0\" is not a whole number from 1"},
        {"f.text.yaml", "hints: {1: {en: a, zh: a, ja: a}}", ":1: hints belong under"},
        {"g.text.yaml", "dialogue: {1: [{who: 1, en: a|b, zh: a, ja: a}]}", ":1: a \"|\" would cut"},
        {"h.text.yaml", "dialogue: {1: [{en: a, zh: a, ja: a}]}", ":1: \"who\" is missing"},
        {"i.text.yaml", "choices: {1: [{en: a, zh: a, ja: a}]}", ":1: a choice is a list of two"},
        {"j.text.yaml", "tips:\ntips:", ":2: \"tips\" is given twice"},
        {"k.text.yaml", "tips: {5: {en: 🔔, zh: a, ja: a}}", ":1: the font has no character U+1F514"},
    });
    // Six rows are two tips in three languages: 1 from a.text.yaml and 3 from c.text.yaml. Tip 3
    // stays although its neighbour in the same file is dropped.
    EXPECT_EQ(table("GameTip").size(), 6U);
}

}  // namespace
}  // namespace sb::bake
