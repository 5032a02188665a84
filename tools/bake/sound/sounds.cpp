/*
 * Makes Ogg files from tunes and from recipes for effects. musicJob and effectJobs only prepare
 * jobs; when one runs, bakeSound asks the cache for an entry, with loop or mix as the way to make
 * it, and then copies the sound into the resource tree and lists it. An effect is built from
 * layers that are each played, processed and levelled before they are mixed, while music is one
 * performance folded into a loop. The jobs refer to the workshop, which must outlive them.
 */
#include "bake/sound/sounds.h"

#include "bake/sound/orchestra.h"
#include "bake/sound/sox.h"
#include "bake/yaml_file.h"

namespace sb::bake {
namespace {

/// In dB: music stays behind the effects.
constexpr float musicLevel = -29;
constexpr float musicPeak = -9;
constexpr float effectPeak = -12;

// A layer comes from either `tune` or `synth`, and an empty tune selects the synth. `gain` is the
// peak in dB that the layer is brought to, not a change to its level; `start` is in seconds.
struct Layer {
    std::string place;
    std::string synth;
    std::string tune;
    std::string effects;
    float start = 0;
    float gain = 0;
};

struct Recipe {
    std::vector<Layer> layers;
    std::string effects;
    float peak = 0;
};

void bakeSound(const std::string& kind, const std::string& name, const std::string& inputs,
               const std::string& place, Workshop& shop, const std::function<Samples(const Path&)>& make) {
    // The name is not part of the key, only the kind and the inputs. The kind keeps a tune and a
    // recipe with equal text apart.
    const Path entry = shop.cache.entry(kind + "\n" + inputs, [&](const Path& draft) {
        const Path scratch = draft / "scratch";
        std::filesystem::create_directory(scratch);
        Sox(scratch).saveOgg(make(scratch), draft / "sound");
        // The scratch folder lies inside the draft and must go before the draft becomes an entry.
        std::filesystem::remove_all(scratch);
    });
    // Effects go under music/ as well, so an effect and a tune of the same name clash in the tree.
    const std::string file = "music/" + name + ".ogg";
    shop.tree.copy(entry / "sound", file);
    shop.tree.list(kind, "music/" + name, file, place);
}

std::string effectsOf(const YamlFile& yaml, const YAML::Node& node) {
    return node["then"] ? yaml.text(node, "then") : "";
}

Layer readLayer(const YamlFile& yaml, const YAML::Node& node) {
    Layer layer{.place = yaml.at(node)};
    if (yaml.map(node)["notes"]) {
        yaml.allowKeys(node, {"notes", "instrument", "tempo", "at", "gain", "then"});
        // The default lies outside the range, so a missing instrument fails the same test as a
        // wrong one.
        const float instrument = yaml.number(node, "instrument", -1);
        if (instrument < 0 || instrument > 127) failAt(layer.place, "notes need an instrument from 0 to 127");
        layer.tune = fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI program {:.0f}\n{}",
                                 yaml.number(node, "tempo", 120), instrument, yaml.text(node, "notes"));
    } else {
        yaml.allowKeys(node, {"synth", "at", "gain", "then"});
        layer.synth = yaml.text(node, "synth");
    }
    layer.effects = effectsOf(yaml, node);
    layer.start = yaml.number(node, "at", 0);
    layer.gain = yaml.number(node, "gain", 0);
    if (layer.start < 0 || layer.start > 60) failAt(layer.place, "a layer starts at 0 to 60 seconds");
    return layer;
}

Recipe readRecipe(const YamlFile& yaml, const YAML::Node& node) {
    yaml.allowKeys(node, {"layers", "then", "peak"});
    if (!node["layers"] || !node["layers"].IsSequence()) fail("an effect needs a list of layers");
    Recipe recipe{.effects = effectsOf(yaml, node), .peak = yaml.number(node, "peak", effectPeak)};
    if (recipe.peak > 0 || recipe.peak < -60) fail("the peak must lie between -60 and 0 dB");
    for (const YAML::Node& layer : node["layers"]) recipe.layers.push_back(readLayer(yaml, layer));
    return recipe;
}

Samples play(const Layer& layer, const Path& scratch) {
    const Sox sox(scratch);
    Samples sound = layer.tune.empty()
                        ? sox.synthesise(layer.synth)
                        : perform(layer.tune, scratch, [&](int) { return layer.place; }).sound.mono();
    sound = sox.apply(std::move(sound), layer.effects);
    sound.normalise(layer.gain);
    // Comes after the effects, since Sox::apply appends seconds of silence for them to ring out
    // in.
    sound.trimEnd();
    return sound;
}

// A recipe with an empty list of layers ends in the error for silence. Layers may add up to more
// than full scale: floats do not clip, and the final normalise brings the sum down.
Samples mix(const Recipe& recipe, const Path& scratch) {
    Samples sound;
    for (const Layer& layer : recipe.layers) {
        try {
            sound.add(play(layer, scratch), layer.start);
        } catch (const PlacedError&) {
            // PlacedError is itself an Error, so it is caught first; otherwise the message would
            // name its place twice.
            throw;
        } catch (const Error& error) {
            failAt(layer.place, "{}", error.what());
        }
    }
    sound = Sox(scratch).apply(std::move(sound), recipe.effects);
    sound.normalise(recipe.peak);
    sound.trimEnd();
    return sound;
}

Samples loop(const std::string& tune, const Source& source, const Path& scratch) {
    auto [sound, written] = perform(tune, scratch, [&](int line) { return source.at(line); });
    // What rings on after the last bar line is laid over the start, as if the loop had already
    // gone round once.
    sound.fold(written);
    sound.normalise(musicPeak);
    // Only ever lowers the level. If the RMS is at -20 dB after normalising, the music drops by 9
    // dB and its peak goes from -9 to -18; at -35 dB it stays as it is.
    sound.amplify(std::min(1.F, fromDecibels(musicLevel) / sound.rms()));
    // The end is not trimmed, as that would change the length of the loop and upset its beat.
    return sound;
}

}  // namespace

Job musicJob(const Source& source, Workshop& shop) {
    return {source.at(1), [source, &shop] {
                // The tune goes on unchanged, so line numbers in errors fit the source file.
                const std::string tune = readFile(source.path);
                bakeSound("music", source.path.stem(), tune, source.at(1), shop,
                          [&](const Path& scratch) { return loop(tune, source, scratch); });
            }};
}

Jobs effectJobs(const Source& source, Workshop& shop) {
    const YamlFile yaml(source);
    Jobs jobs;
    for (const auto& member : yaml.map(yaml.root())) {
        const std::string name = member.first.Scalar(), place = yaml.at(member.first);
        // Recipes are read here, not in the job, and a faulty one costs only its own effect.
        shop.problems.guard(place, [&] {
            // The job runs after the YAML file is gone, so it holds copies of all it needs.
            jobs.push_back({place, [name, place, recipe = readRecipe(yaml, member.second),
                                    inputs = YAML::Dump(member.second), &shop] {
                                bakeSound("sound", name, inputs, place, shop,
                                          [&](const Path& scratch) { return mix(recipe, scratch); });
                            }});
        });
    }
    return jobs;
}

}  // namespace sb::bake
