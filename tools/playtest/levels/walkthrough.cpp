/*
 * Turns a level's YAML walkthrough into pages, ways, an exit and a keepsake, and finds which
 * levels have one. `read` takes the pages before the keepsake and the ways, because those check
 * their needs against the number of pages. Since a page can need only earlier pages,
 * `shuffledOrder` can always find a next one. The lists of drafts and of whole levels look at the
 * draft mark alone.
 */
#include "playtest/levels/walkthrough.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/data/data.h"
#include "engine/resources/resource_file.h"

namespace sb {
namespace {

std::string fileOf(const Setup& setup, int level) {
    return levelFolder(setup, level) + "/walkthrough.yaml";
}

// Makes a misspelt optional key a fault; without this, "need" for "needs" would be passed over and
// the page would seem to need nothing.
void allowOnly(const Data& record, const List<std::string>& keys) {
    for (const Data& member : record.asRecord()) {
        if (!keys.contains(member.key)) member.reject(fmt::format("unknown key \"{}\"", member.key));
    }
}

const Data& required(const Data& record, std::string_view key) {
    const Data* member = record.member(key);
    if (!member) record.reject(fmt::format("\"{}\" is missing", key));
    return *member;
}

/// A missing member counts as an empty list, and a single value as a list of one.
std::vector<Data> listOf(const Data& record, std::string_view key) {
    const Data* member = record.member(key);
    if (!member) return {};
    return member->isList() || member->isNull() ? member->asList() : std::vector{*member};
}

// `below` is excluded: page 3 may need 1 and 2, but not itself or 4. The exit comes with 0, so it
// can list no needs at all.
List<int> needsOf(const Data& record, int below) {
    List<int> needs;
    for (const Data& need : listOf(record, "needs")) {
        if (need.asInt() < 1 || need.asInt() >= below) need.reject("that is no earlier page");
        needs.push_back(need.asInt());
    }
    return needs;
}

/// Only a page's steps are played by the page player, which alone knows "until".
Script stepsOf(const Data& record, bool isPage) {
    Script steps;
    for (const Data& line : listOf(record, "do")) {
        for (const Step& step : parseLine(line.asText(), line.place())) {
            // A step marked `And` is joined to the one before it, so an "until" already seen there
            // did not stand last.
            if (!steps.empty() && steps.back().until && step.mark == Step::Mark::And)
                line.reject("\"until\" belongs on the last of the steps that \"and\" joins");
            if (step.until && !isPage) line.reject("only a page's steps can say \"until\"");
            steps.push_back(step);
        }
    }
    return steps;
}

Data topOf(const Setup& setup, int level) {
    const std::string path = fileOf(setup, level);
    const std::optional<std::string> text = readResourceFile(path);
    if (!text) fail("cannot read {}", path);
    return Data::parse(*text, path);
}

bool isDraft(const Data& top) {
    const Data* draft = top.member("draft");
    return draft && draft->asBool();
}

Page pageOf(const Data& record, int number) {
    allowOnly(record, {"needs", "where", "do", "ring", "marker"});
    Page page{.number = number,
              .needs = needsOf(record, number),
              .where = required(record, "where").asText(),
              .steps = stepsOf(record, number != 0),
              .place = record.place()};
    if (const Data* marker = record.member("marker")) page.marker = marker->asText();
    for (const Data& target : listOf(record, "ring")) page.ring.push_back(target.asText());
    return page;
}

}  // namespace

Walkthrough Walkthrough::read(const Setup& setup, int level) {
    const Data top = topOf(setup, level);
    allowOnly(top, {"draft", "pages", "ways", "exit", "keepsake"});

    Walkthrough walkthrough{.level = level, .draft = isDraft(top)};
    if (const Data* exit = top.member("exit")) {
        walkthrough.exit = pageOf(*exit, 0);
    } else if (!walkthrough.draft) {
        top.reject("\"exit\" is missing");
    }
    for (const Data& page : required(top, "pages").asRecord()) {
        // The keys must count up from 1 in the order of the file: with keys 1 and 3, the second is
        // rejected because 2 should come there. This keeps page n at index n - 1.
        const int number = walkthrough.pages.size() + 1;
        if (parseInt(page.key) != number) page.reject(fmt::format("page {} should come here", number));
        walkthrough.pages.push_back(pageOf(page, number));
    }
    if (const Data* keepsake = top.member("keepsake")) {
        allowOnly(*keepsake, {"needs", "where", "do"});
        // The limit is one past the last page, so with five pages the needs may name 1 to 5.
        walkthrough.keepsake = Page{.needs = needsOf(*keepsake, walkthrough.pages.size() + 1),
                                    .where = required(*keepsake, "where").asText(),
                                    .steps = stepsOf(*keepsake, false),
                                    .place = keepsake->place()};
    }
    for (const Data& way : listOf(top, "ways")) {
        allowOnly(way, {"from", "to", "needs", "do"});
        walkthrough.ways.push_back({required(way, "from").asText(), required(way, "to").asText(),
                                    needsOf(way, walkthrough.pages.size() + 1), stepsOf(way, false)});
    }
    return walkthrough;
}

// Each round gathers the pages that are not done but whose needs are, and picks one. If 2 needs 1
// and 3 needs nothing, the first round chooses between 1 and 3; after 3 only 1 is open, which
// gives 3, 1, 2. `open` is never empty, since the lowest page still to do needs only lower ones.
List<int> Walkthrough::shuffledOrder(int seed) const {
    Dice chance(seed);
    List<int> order;
    while (order.size() < pages.size()) {
        List<int> open;
        for (const Page& page : pages) {
            const auto isDone = [&](int number) { return order.contains(number); };
            if (!isDone(page.number) && std::ranges::all_of(page.needs, isDone)) open.push_back(page.number);
        }
        // Leaning to the latest page runs far ahead on one thread, which is where a missing need shows.
        order.push_back(chance.range(0, 2) ? open.back() : open[chance.range(0, open.size())]);
    }
    return order;
}

std::string levelFolder(const Setup& setup, int level) {
    return fmt::format("{}/levels/{:02}", setup.assetsFolder, level);
}

List<int> levelsWithWalkthrough(const Setup& setup) {
    List<int> levels;
    for (int level = 1; level <= 99; ++level) {
        if (std::filesystem::exists(fileOf(setup, level))) levels.push_back(level);
    }
    return levels;
}

namespace {

// Reads no pages, so a fault inside a page does not show here, while a file that cannot be read
// ends the search with an error.
List<int> levelsWhoseDraftMarkIs(const Setup& setup, bool draft) {
    List<int> levels;
    for (const int level : levelsWithWalkthrough(setup)) {
        if (isDraft(topOf(setup, level)) == draft) levels.push_back(level);
    }
    return levels;
}

}  // namespace

List<int> draftLevels(const Setup& setup) {
    return levelsWhoseDraftMarkIs(setup, true);
}

List<int> wholeLevels(const Setup& setup) {
    return levelsWhoseDraftMarkIs(setup, false);
}

}  // namespace sb
