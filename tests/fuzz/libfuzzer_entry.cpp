// What libFuzzer calls. The variable FUZZ_TARGET names the target.

#include <cstdint>
#include <cstdlib>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "fuzz/fuzz_target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace sb {
namespace {

// A name that fits no target ends the process with exit status 1, so the functions below can rely
// on a valid reference. The null test in the loop comes first because getenv gives a null pointer
// for an unset variable, which must not be compared with a string.
const FuzzTarget& findTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const FuzzTarget& target : fuzzTargets()) {
        if (name && target.name == name) return target;
    }
    fmt::print(stderr, "FUZZ_TARGET must name a folder of tests/fuzz/corpus\n");
    std::exit(1);
}

const FuzzTarget& target() {
    // The static is set up by the first call, so the environment is read and the list searched
    // once, not for each of the many inputs.
    static const FuzzTarget& chosen = findTarget();
    return chosen;
}

/// A start of the game is slow, so each one gets several hostile values at once, under keys that are read.
std::string withHostileValues(std::string_view input, Dice& chance) {
    static const List<std::string> hostile{
        "",           "0",           "1",      "-1",    "2",    "3",    "17",  "122",     "99999",
        "2147483647", "-2147483648", "nan",    "inf",   "-inf", "1e38", ",",   ",,1,",    "|",
        "_",          "../..",       "scene3", "Event", "{}",   "%s",   "<b>", "\xff\xc0"};
    List<std::string> lines = split(input, '\n');
    const auto anyLine = [&]() -> std::string& { return lines[chance.range(0, lines.size())]; };
    for (int changes = chance.range(1, 9); changes > 0; --changes) {
        // Both draws can hit the same line, so the value to borrow is copied before that line is
        // rewritten.
        const std::string other = anyLine();
        std::string& line = anyLine();
        // Without a '=' find() gives npos, and adding one wraps to 0, so the whole line counts as
        // the value. In "int curLevel=3" the '=' is at 12 and the value starts at 13.
        const std::size_t start = line.find('=') + 1;
        const int way = chance.range(0, 5);
        // The upper bound of range() is excluded. Way 0 keeps the front of the value, perhaps all
        // of it: "int curLevel=3" with 14 characters kept and "99999" added becomes "int
        // curLevel=399999". Way 1 borrows another line's value, and ways 2 to 4 put a hostile one
        // in its place.
        const std::size_t kept = way == 0 ? chance.range(start, line.size() + 1) : start;
        line = line.substr(0, kept) +
               (way == 1 ? other.substr(other.find('=') + 1) : hostile[chance.range(0, hostile.size())]);
    }
    return join(lines, "\n");
}

}  // namespace
}  // namespace sb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sb::target().run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    sb::Dice chance(seed);
    // Even a target with value lines leaves one mutation in four to libFuzzer, so that its lines
    // and keys change too.
    if (!sb::target().hasValueLines || chance.range(0, 4) == 0) return LLVMFuzzerMutate(data, size, room);
    char* text = reinterpret_cast<char*>(data);
    // copy() writes at most room characters, adds no terminator and returns how many it wrote,
    // which is the new size that libFuzzer expects. A longer text is cut off.
    return sb::withHostileValues({text, size}, chance).copy(text, room);
}
