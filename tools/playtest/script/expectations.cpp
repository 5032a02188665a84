// What a script can expect to see and hear.

#include <cmath>

#include "engine/base/strings.h"
#include "engine/platform/letterbox.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/script/command.h"

namespace sb {
namespace {

// The target is matched anew in the complaint, to tell an object that does not exist from one that
// is there but not shown.
void expectShown(Session& session, const Arguments& given) {
    const Target target = given.target(0);
    if (!session.player.waitUntil([&] { return session.player.isShown(target); })) {
        fail("{}", target.matches().empty() ? "there is no such object" : "it is hidden");
    }
}

// Passes for an object that does not exist as well as for a hidden one. Settling first keeps an
// object that is still on its way in from counting as gone; a hurried run skips that and takes the
// first moment at which it is not shown.
void expectGone(Session& session, const Arguments& given) {
    const Target target = given.target(0);
    if (!session.hurried) session.player.settle();
    if (!session.player.waitUntil([&] { return !session.player.isShown(target); })) {
        fail("it is shown:{}", pathsOf(target.shownMatches()));
    }
}

// Waits as expectGone does, and only then asks that the object exists, so an object destroyed
// during the wait fails here.
void expectHidden(Session& session, const Arguments& given) {
    expectGone(session, given);
    if (given.target(0).matches().empty()) fail("there is no such object; \"expect gone\" would allow that");
}

/// Of the target itself, or else the first shown one inside it.
template <class T>
const T& partOf(Session& session, const Target& target, std::string_view what) {
    for (const T& part : session.player.find(target).getAllBelow<T>()) {
        if (isOnShow(part.object())) return part;
    }
    fail("it has no {}", what);
}

// The part is looked up at each check, so a text object that is replaced during the wait is still
// found.
void expectText(Session& session, const Arguments& given) {
    expectValue(session, "the text", given.text(1),
                [&] { return partOf<Text>(session, given.target(0), "text").text; });
}

void expectPicture(Session& session, const Arguments& given) {
    expectValue(session, "the picture", given.text(1), [&] {
        const SpriteRef sprite = partOf<Image>(session, given.target(0), "picture").sprite;
        // An image without a sprite reads as "none", which a script can expect like a name.
        return sprite ? sprite->name() : "none";
    });
}

void expectScene(Session& session, const Arguments& given) {
    expectValue(session, "the scene", given.text(0), [] { return scenes().currentName(); });
}

// Step::run clears the sounds before each action only, so passive steps between keep them: after a
// tap and a wait, the tap's sound still counts.
void expectSound(Session& session, const Arguments& given) {
    if (!session.player.waitUntil([&] { return session.soundsHeard.contains(given.text(0)); })) {
        fail("heard since the last action: {}",
             session.soundsHeard.empty() ? "nothing" : join(session.soundsHeard, ", "));
    }
}

/// The screen round the target, averaged over a few pixels so that an outline or a grain does not decide it,
/// is within a small distance of the colour in each channel: for what only a picture shows, such as a gap
/// left empty.
void expectColour(Session& session, const Arguments& given) {
    // The script leaves out the "#", since at the start of a word it would begin a comment.
    const std::optional<Color> wanted = parseColor("#" + given.text(1));
    if (!wanted) fail("\"{}\" is not a colour written rrggbb", given.text(1));
    const Vec2 centre = session.player.centreOf(given.target(0));
    if (!session.hurried) session.player.settle();
    const Pixels shot = session.camera.shoot();
    const Vec2 middle = Letterbox(shot.width(), shot.height()).toPixels(centre);
    // A reach of 4 on either side gives a square of 9 by 9, or 81 pixels. With the leeway, a
    // wanted channel of 128 still passes at 150 and fails at 170.
    constexpr int reach = 4;
    constexpr float leeway = 32.0f / 255;
    Color sum{0, 0, 0, 0};
    int counted = 0;
    for (int y = static_cast<int>(middle.y) - reach; y <= static_cast<int>(middle.y) + reach; ++y) {
        for (int x = static_cast<int>(middle.x) - reach; x <= static_cast<int>(middle.x) + reach; ++x) {
            // Near an edge only the pixels inside the shot count, and the average is divided by
            // their number: round pixel 0,0 there are 25.
            if (!shot.contains(x, y)) continue;
            sum = sum + shot.at(x, y).color();
            ++counted;
        }
    }
    // Also keeps the division below from dividing by zero.
    if (counted == 0) fail("it is off the screen");
    // Goes through Rgba and back so that the colour compared is the very one that the complaint
    // prints.
    const Rgba seen = Rgba::of(sum * (1.0f / counted));
    const Color got = seen.color();
    if (std::abs(got.r - wanted->r) > leeway || std::abs(got.g - wanted->g) > leeway ||
        std::abs(got.b - wanted->b) > leeway) {
        fail("the screen there is {:02x}{:02x}{:02x}", seen.r, seen.g, seen.b);
    }
}

using enum Command::Kind;

// All are Passive, so Step::run neither settles the screen nor clears the sounds before them. The
// leading "expect" is what takeGoal puts in front of the words after "until".
const AddCommands added{
    {"expect shown OBJECT", Passive, expectShown},
    {"expect hidden OBJECT", Passive, expectHidden},
    {"expect gone OBJECT", Passive, expectGone},
    {"expect text OBJECT TEXT", Passive, expectText},
    {"expect picture OBJECT NAME", Passive, expectPicture},
    {"expect colour TARGET RRGGBB", Passive, expectColour},
    {"expect scene NAME", Passive, expectScene},
    {"expect sound NAME", Passive, expectSound},
};

}  // namespace
}  // namespace sb
