#pragma once

#include "bake/sound/samples.h"

namespace sb::bake {

/// Works on sound with SoX, through files in a scratch folder. Its warnings are errors.
class Sox {
public:
    explicit Sox(Path scratch) : scratch_(std::move(scratch)) {}

    /// One channel, from the arguments of `synth` and any further effects.
    Samples synthesise(std::string_view arguments) const;
    /// The result is at no particular level.
    Samples apply(Samples sound, std::string_view effects) const;
    void saveOgg(const Samples& sound, const Path& file) const;

private:
    using Words = std::vector<std::string>;

    Words input(const Samples& sound) const;
    Samples run(Words command, int channels, const Words& effects) const;

    Path scratch_;
};

}  // namespace sb::bake
