/*
 * Keeps the list of fuzz targets and the helpers that cut up their input and check promises.
 */
#include "fuzz/fuzz_target.h"

#include <algorithm>

#include "engine/base/error.h"

namespace sb {

List<FuzzTarget>& fuzzTargets() {
    // Made on first use, so targets can be added while other static objects are still being
    // constructed.
    static List<FuzzTarget> targets;
    return targets;
}

AddFuzzTargets::AddFuzzTargets(std::initializer_list<FuzzTarget> targets) {
    for (const FuzzTarget& target : targets) fuzzTargets().push_back(target);
}

List<std::string> sectionsOf(std::string_view input, int count) {
    constexpr std::string_view separator = "\n--\n";
    List<std::string> sections;
    while (sections.size() < count) {
        // Without a separator, the whole rest is taken. "a\n--\nb" with a count of 3 gives "a",
        // "b" and "", and anything beyond the count is dropped.
        const std::string_view section = input.substr(0, input.find(separator));
        sections.emplace_back(section);
        input.remove_prefix(std::min(input.size(), section.size() + separator.size()));
    }
    return sections;
}

void require(bool holds, std::string_view promise) {
    if (!holds) fail("not true: {}", promise);
}

}  // namespace sb
