/*
 * Runs the content check of scene operations on small pieces of YAML and compares the reported
 * problems with an expected text. Each case is registered as a template of its own, built into an
 * object and checked without being played. Sound data must give an empty report, while faulty data
 * must give one that contains the expected words.
 */
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

using DataCheck = EngineTest;

TEST_F(DataCheck, ReportsWhatWouldFailInPlay) {
    // Closes the object that a case leaves open. Its one picture is "a", so a case that also uses
    // "b" is short of a picture.
    const std::string put = ", children: [{name: click}, {name: itemRoot, children: [{name: a}]}]}";
    // Offers one slot with one button, which is why an `itemCount` of 1 passes and 2 is reported
    // as missing.
    const std::string slots = R"(, children: [{name: btn, children: [{name: 1}]},
                                              {name: itemRoot, children: [{name: 1, children: [{name: a}]}]}]})";
    const List<std::pair<std::string, std::string>> cases{
        {"{putItem_op: {useItems: a}" + put, ""},
        {"{putItem_op: {useItems: [a, b]}" + put, "no picture of \"b\""},
        {"{putItem_op: {useItems: a, checkStringList: [x], isCheck: true}" + put, "malformed"},
        {"{putItem_op: {}, children: [{name: click}]}", "itemRoot"},
        {"{putItem_op_fan_fm: {useItems: s1_fmhei1, showOBJs: click}" + put, "no result object"},
        {"{putItem_op_canGet: {useItems: a, itemCount: 1}" + slots, ""},
        {"{putItem_op_canGet: {useItems: a}" + slots, "no slot has a button"},
        {"{putItem_op_canGet: {useItems: a, itemCount: 2}" + slots, "missing"},
        {"{putItem_op_canGet: {useItems: 'a,null', itemCount: 1}" + slots, "one entry for each slot"},
        {"{putItem_op_canGet1: {useItems: a, defValue: b}" + slots, "no picture of \"b\""},
        {"{putItem_op_canGet_muzhuzi: {useItems: a}" + slots, "showItems"},
        {"{GetItem_op: {GetItemName: a}, children: [{name: item1}]}", "请添加--showItemGets1"},
        {"{tiaojiansele: {条件: '1,2'}}", "level,scene,index"},
    };
    int number = 0;
    for (const auto& [yaml, expected] : cases) {
        const std::string name = fmt::format("case{}", ++number);
        resources().addTemplate(name, yaml);
        const std::unique_ptr<Object> built = templates().build(name);
        ContentReport report;
        // Asked for by the base class, so one call serves whatever kind of component the case has.
        built->get<Component>()->check(report);
        const std::string problems = join(report.problems, "\n");
        EXPECT_TRUE(expected.empty() ? problems.empty() : contains(problems, expected)) << yaml << '\n'
                                                                                        << problems;
    }
}

}  // namespace
}  // namespace sb
