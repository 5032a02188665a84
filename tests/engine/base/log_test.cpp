#include "engine/base/log.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/list.h"

namespace sb {
namespace {

TEST(Log, AListenerThatFailsCostsTheOthersNothing) {
    List<std::string> heard;
    const log::Listener failing([](const log::Entry&) { throw std::runtime_error("the disk is full"); });
    const log::Listener noting([&](const log::Entry& entry) { heard.push_back(entry.message); });
    EXPECT_NO_THROW(log::warning("one"));
    EXPECT_NO_THROW(log::warning("two"));
    EXPECT_THAT(heard, testing::ElementsAre("one", "two"));
}

}  // namespace
}  // namespace sb
