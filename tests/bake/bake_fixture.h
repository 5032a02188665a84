#pragma once

#include <map>

#include <gmock/gmock.h>

#include "bake/bake.h"
#include "engine/base/strings.h"
#include "support/temp_folder.h"

namespace sb::bake {

/// An assets folder to write sources into, and the resource tree baked from it.
class BakeTest : public testing::Test {
protected:
    /// A source with one fault, and how the report of it goes on after the file's name.
    struct Fault {
        std::string file;
        std::string contents;
        std::string report;
    };

    void write(const std::string& file, std::string_view contents) {
        writeFile(options.assets / file, contents);
    }

    /// Returns how many results had to be made.
    int bake() {
        const Outcome outcome = bakeAll(options);
        EXPECT_THAT(outcome.problems, testing::IsEmpty());
        return outcome.made;
    }

    void expectReported(const std::vector<Fault>& faults) {
        std::vector<testing::Matcher<std::string>> reports;
        for (const Fault& fault : faults) {
            write(fault.file, fault.contents);
            reports.push_back(testing::HasSubstr(fault.file + fault.report));
        }
        EXPECT_THAT(bakeAll(options).problems, testing::UnorderedElementsAreArray(reports));
    }

    /// What the index says after a kind and a name, blanks for tabs; empty if they are not there.
    std::string listed(const std::string& kindAndName) const {
        for (const std::string& line : split(replaced(baked("index.tsv"), "\t", " "), '\n')) {
            if (line.starts_with(kindAndName + " ")) return line.substr(kindAndName.size() + 1);
        }
        return "";
    }

    std::string baked(const std::string& file) const { return readFile(options.out / file); }
    bool isBaked(const std::string& file) const { return std::filesystem::exists(options.out / file); }

    TempFolder folder;
    /// As an overlay, which spares most tests the fonts.
    Options options{.assets = folder.path() / "assets",
                    .out = folder.path() / "out",
                    .cache = folder.path() / "cache",
                    .overlayOf = folder.path() / "base"};
};

}  // namespace sb::bake
