// What a script can expect to see and hear.

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/script/command.h"

namespace sb {
namespace {

void expectShown(Session& session, const Arguments& given) {
    const Target target = given.target(0);
    if (!session.player.waitUntil([&] { return session.player.isShown(target); })) {
        fail("{}", target.matches().empty() ? "there is no such object" : "it is hidden");
    }
}

void expectGone(Session& session, const Arguments& given) {
    const Target target = given.target(0);
    if (!session.hurried) session.player.settle();
    if (!session.player.waitUntil([&] { return !session.player.isShown(target); })) {
        fail("it is shown:{}", pathsOf(target.shownMatches()));
    }
}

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

void expectText(Session& session, const Arguments& given) {
    expectValue(session, "the text", given.text(1),
                [&] { return partOf<Text>(session, given.target(0), "text").text; });
}

void expectPicture(Session& session, const Arguments& given) {
    expectValue(session, "the picture", given.text(1), [&] {
        const SpriteRef sprite = partOf<Image>(session, given.target(0), "picture").sprite;
        return sprite ? sprite->name() : "none";
    });
}

void expectScene(Session& session, const Arguments& given) {
    expectValue(session, "the scene", given.text(0), [] { return scenes().currentName(); });
}

void expectSound(Session& session, const Arguments& given) {
    if (!session.player.waitUntil([&] { return session.soundsHeard.contains(given.text(0)); })) {
        fail("heard since the last action: {}",
             session.soundsHeard.empty() ? "nothing" : join(session.soundsHeard, ", "));
    }
}

using enum Command::Kind;

const AddCommands added{
    {"expect shown OBJECT", Passive, expectShown},
    {"expect hidden OBJECT", Passive, expectHidden},
    {"expect gone OBJECT", Passive, expectGone},
    {"expect text OBJECT TEXT", Passive, expectText},
    {"expect picture OBJECT NAME", Passive, expectPicture},
    {"expect scene NAME", Passive, expectScene},
    {"expect sound NAME", Passive, expectSound},
};

}  // namespace
}  // namespace sb
