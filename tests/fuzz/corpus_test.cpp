/*
 * Runs each fuzz target on the files in its corpus folder and fails if one of them makes it throw.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/resources/resource_file.h"
#include "fuzz/fuzz_target.h"
#include "support/resource_roots.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

using Corpus = ::testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, IsWithstood) {
    const fs::path folder = fs::path(gameResourceRoot) / "../../tests/fuzz/corpus" / GetParam().name;
    // With no files the loop below would pass without testing anything.
    ASSERT_FALSE(fs::is_empty(folder));
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        EXPECT_NO_THROW(GetParam().run(readResourceFile(file.path()).value())) << file.path().filename();
    }
}

// GoogleTest accepts only letters, digits and underscores here, and no name twice.
INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, ::testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace sb
