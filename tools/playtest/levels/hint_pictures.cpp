#include "playtest/levels/hint_pictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/text/labels.h"
#include "engine/resources/picture_codec.h"
#include "engine/resources/resource_file.h"
#include "engine/ui/text.h"
#include "playtest/game/inspect.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/page_player.h"
#include "playtest/levels/rings.h"
#include "playtest/run/supervisor.h"
#include "playtest/script/command.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

/// The items that the page takes from the bar.
List<std::string> itemsOf(const Page& page) {
    List<std::string> items;
    for (const Step& step : page.steps) {
        const bool takesItem = step.is("use") || step.is("select");
        if (takesItem && slotOf(step.arguments.text(0))) items.push_back(step.arguments.text(0));
    }
    return items;
}

List<Target> targetsOf(const Page& page) {
    List<Target> targets;
    if (!page.ring.empty()) {
        // Written as a step's targets are, so that a ring can mark a point where no object of its own lies.
        for (const std::string& word : page.ring) targets.push_back(Arguments({word}).target(0));
        return targets;
    }
    for (const Step& step : page.steps) {
        for (const Target& target : step.targets()) targets.push_back(target);
    }
    for (const std::string& item : itemsOf(page)) {
        if (pointOn(slotOf(item))) targets.push_back(slotOf(item));
    }
    return targets;
}

/// Whether a label says more than digits and signs, which read alike in every language.
bool hasWords(const std::string& text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte);
    });
}

/// Puts out of sight, and returns, the words on the panel in front that change with the language, so that one
/// picture serves all three: those of its labels, whether an interface text or the code put them there.
/// Digits and other text that no language changes stay.
List<Handle<Text>> hideInterfaceWords() {
    List<Handle<Text>> hidden;
    const Handle<Object> panel = frontPanel();
    if (!panel) return hidden;
    for (const InterfaceLabel& label : panel->getAllBelow<InterfaceLabel>()) {
        const Handle<Text> words = label.object().get<Text>();
        if (!words || !words->enabled() || !hasWords(words->text)) continue;
        words->setEnabled(false);
        hidden.push_back(words);
    }
    return hidden;
}

List<Rect> boxesToRing(const Page& page) {
    List<Rect> boxes;
    for (const Target& target : targetsOf(page)) {
        if (target.point())
            boxes.push_back(Rect::around(*target.point(), {64, 64}));
        else if (const Handle<Object> object = target.meant())
            boxes.push_back(boxAround(*object));
        else if (!page.ring.empty())
            fail("there is no one {} on the screen to ring", target.text());
    }
    return boxes;
}

/// Changes when a file does that the level's pictures may show: its own, and those that levels share.
std::string stampOf(const Setup& setup, int level) {
    std::size_t sum = 0;
    const fs::path levels = fs::path(setup.assetsFolder) / "levels";
    for (auto entry = fs::recursive_directory_iterator(setup.assetsFolder); entry != end(entry); ++entry) {
        const fs::path& path = entry->path();
        if (path.parent_path() == levels && path != levelFolder(setup, level))
            entry.disable_recursion_pending();
        if (!entry->is_regular_file() || (path.extension() != ".svg" && path.extension() != ".yaml"))
            continue;
        const auto changed = entry->last_write_time().time_since_epoch().count();
        sum +=
            std::hash<std::string>()(fmt::format("{} {}", path.lexically_relative(levels).string(), changed));
    }
    return std::to_string(sum);
}

std::string folderOf(const Setup& setup, int level) {
    return fmt::format("{}/help/{}", setup.resourceRoots.back(), level);
}

bool photographLevel(const Setup& setup, int level, const std::string& stamp) {
    const Walkthrough walkthrough = Walkthrough::read(setup, level);
    const std::string folder = folderOf(setup, level);
    fs::remove_all(folder);
    const bool passed = supervise(fmt::format("--hints {}", level), setup, [&](Session& session) {
        PagePlayer pages(session, walkthrough);
        pages.onPhoto = [&](const Page& page) {
            // One picture serves all languages, so the last item's name must have faded.
            session.player.wait(3);
            if (const List<std::string> items = itemsOf(page); !items.empty())
                revealSlot(session.player, items[0]);
            // Neither the panel's interface words nor an item's description, which stays under its
            // viewer, may stand in a picture that serves every language.
            const List<Handle<Text>> words = hideInterfaceWords();
            const Handle<Component> description = shownComponent("EventItemShow");
            if (description) description->object().hide();
            const Pixels picture =
                session.camera.shoot([&](DrawList& list) { drawRings(list, boxesToRing(page)); });
            if (description) description->object().show();
            for (const Handle<Text>& text : words) text->setEnabled(true);
            writeWholeFile(fmt::format("{}/{}.jpg", folder, page.number), encodeJpeg(picture, 82));
        };
        enterLevel(session.player, level);
        for (const Page& page : walkthrough.pages) {
            Attempt attempt;
            pages.play(page, attempt);
        }
        return Outcome::Finished;
    });
    if (!passed) return false;
    writeWholeFile(folder + "/stamp", stamp);
    fmt::print("level {}: {} hint pictures\n", level, walkthrough.pages.size());
    return true;
}

void writeIndex(const Setup& setup) {
    std::string index;
    for (const int level : levelsWithWalkthrough(setup)) {
        for (int page = 1; fs::exists(fmt::format("{}/{}.jpg", folderOf(setup, level), page)); ++page) {
            index += fmt::format("picture\thelp/{0}/{1}\thelp/{0}/{1}.jpg\t{2}\t{3}\t0\t0\t0\t0\t0\t0\n",
                                 level, page, canvasSize.x, canvasSize.y);
        }
    }
    writeWholeFile(setup.resourceRoots.back() + "/help.tsv", index);
}

}  // namespace

bool makeHintPictures(const List<int>& levels, const Setup& setup) {
    setup.requireFreshSaves();
    List<Job> jobs;
    for (const int level : levels.empty() ? levelsWithWalkthrough(setup) : levels) {
        const std::string stamp = stampOf(setup, level);
        if (levels.empty() && readResourceFile(folderOf(setup, level) + "/stamp") == stamp) continue;
        jobs.push_back([&setup, level, stamp] { return photographLevel(setup, level, stamp); });
    }
    const int failed = runInParallel(jobs, setup.runsAtATime);
    writeIndex(setup);
    return failed == 0;
}

}  // namespace sb
