#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/data/data.h"
#include "engine/data/json.h"
#include "engine/data/xml.h"

namespace sb {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

std::string nested(std::string_view open, std::string_view close, int depth) {
    std::string text;
    for (int i = 0; i < 2 * depth; ++i) text += i < depth ? open : close;
    return text;
}

TEST(Yaml, RefusesAliasesThatRepeatWithoutEnd) {
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level) {
        bomb += fmt::format("a{0}: &a{0} [", level);
        for (int copy = 0; copy < 10; ++copy) bomb += fmt::format("*a{}, ", level - 1);
        bomb += "x]\n";
    }
    const std::pair<std::string, const char*> cases[] = {{"loop: &loop [*loop]", "nested too deeply"},
                                                         {bomb, "an alias repeats too much"}};
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { Data::parse(text, "aliases.yaml"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("aliases.yaml:"), HasSubstr(complaint))));
    }
}

TEST(Json, ReadsLenientlyAndItemsOutliveTheirDocument) {
    const List<Json> rows = Json::parse(
                                "\xEF\xBB\xBF"
                                R"([{"id": "007", "n": 12, "big": 5000000000, "国家": "日本"}, 3])")
                                ->items();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["id"].integer(), 7);
    EXPECT_EQ(rows[0]["n"].text(), "12");
    EXPECT_EQ(rows[0]["big"].integer(-1), -1);
    EXPECT_EQ(rows[0]["国家"].text(), "日本");
    EXPECT_EQ(rows[1]["no"]["such"].text("fallback"), "fallback");
    EXPECT_TRUE(rows[0].items().empty());
}

TEST(Json, UnescapesStringsKeepsNumbersAsWrittenAndTheLastOfTwoMembers) {
    const Json json = *Json::parse(R"({"say": "\"Ahoy\"\u00e9\ud83d\udd14\n\/end", "k": 1, "k": 2,
                                       "n": [1.50, -2E+3, true, null]})");
    EXPECT_EQ(json["say"].text(), "\"Ahoy\"\u00e9\U0001F514\n/end");
    EXPECT_EQ(json["k"].integer(), 2);
    const List<Json> numbers = json["n"].items();
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[0].text(), "1.50");
    EXPECT_EQ(numbers[1].text(), "-2E+3");
    EXPECT_EQ(numbers[2].integer(), 1);
    EXPECT_TRUE(numbers[3].isNull());
}

TEST(Json, RefusesWhatIsBrokenOrTooDeep) {
    constexpr std::string_view broken[] = {
        "", "{", "[1] 2", "1e999", "01", "1.", "-", ".5", "1e", "[1,]", "{\"a\"}", "{\"a\":1,}", "{1:2}",
        "tru", "[true false]", R"("\x")", R"("\u12")", R"("\ud800")", R"("\udc00x")", "\"tab\tin\"", "\"open",
        // Malformed, overlong, a surrogate and beyond U+10FFFF.
        "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\""};
    for (const std::string_view text : broken) EXPECT_FALSE(Json::parse(text)) << text;
    for (const std::string& text : {"1" + std::string(400, '0'), std::string("-2.5e99999999999999999999")})
        EXPECT_FALSE(Json::parse(text)) << text;
    // Too small for a double, a number is 0.
    for (const std::string& text : {std::string("1e-999"), "0." + std::string(400, '0') + "1",
                                    std::string("9e-99999999999999999999"), std::string(" [ ] ")})
        EXPECT_TRUE(Json::parse(text)) << text;
    EXPECT_TRUE(Json::parse(nested("[", "]", Json::deepestNesting)));
    EXPECT_FALSE(Json::parse(nested("[", "]", Json::deepestNesting + 1)));
    EXPECT_FALSE(Json::parse(nested("[", "]", 100'000)));
}

TEST(Xml, FindsAnElementAndItsText) {
    const auto root = XmlNode::parse(
        "<?xml version='1.0'?>\n<r><query>\n <a/> <b/> "
        "<c>x&amp;<i>y</i><![CDATA[<]]></c></query><query/></r>\n");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->find("query")->children[2].innerText(), "x&y<");
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(Xml, RefusesWhatIsBrokenTooDeepOrHasADtd) {
    for (const char* text : {"", "words", "<a>", "<a/><b/>", "<!DOCTYPE a>",
                             "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"}) {
        EXPECT_FALSE(XmlNode::parse(text)) << text;
    }
    EXPECT_TRUE(XmlNode::parse(nested("<a>", "</a>", XmlNode::deepestNesting)));
    EXPECT_FALSE(XmlNode::parse(nested("<a>", "</a>", 100'000)));
}

}  // namespace
}  // namespace sb
