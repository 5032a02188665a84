/*
 * Keeps a catalogue that leads from a kind and a name to a shared resource, filled from
 * tab-separated indexes or by the add methods. Indexes are read once, at construction; the
 * contents of the files they name are read later, texts and templates anew at each request. Names
 * that share a resource also share its sprite, which is made on first request and kept until
 * `freeUnused` finds no other holder. A resource without a path lives in memory, and that decides
 * both where its text comes from and whether its sprite may be dropped.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/resources/resource_file.h"

namespace sb {
namespace {

/// The first field of an index line, in the order of `ResourceKind`.
constexpr std::array<std::string_view, 6> kindWords{"picture", "template", "text", "sound", "music", "font"};

/// One file, or what was added in its place. Several names may lead to it.
struct Resource {
    std::string file;  ///< As the index gives it.
    std::string path;  ///< Empty for what lives in memory.
    std::string text;
    Sprite::Info picture;
    // Null until `sprite` is first asked for, unless `addSprite` gave it.
    SpriteRef sprite;
};

// Only a whole ".." segment is refused: "a/../b" fails, while "a..b" passes.
bool staysInside(std::string_view path) {
    return !path.empty() && path.front() != '/' && !contains(path, "\\") &&
           !splitViews(path, '/').contains("..");
}

std::string lastSegment(std::string_view name) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is
    // kept.
    return std::string(name.substr(name.rfind('/') + 1));
}

// Takes eight numbers from fields 3 to 10: size, origin, then the border as left, top, right and
// bottom. A picture line thus needs at least 11 fields, and one bad number refuses it.
std::optional<Sprite::Info> pictureInfo(const List<std::string_view>& fields) {
    std::array<float, 8> n{};
    if (fields.size() < 3 + std::ssize(n)) return std::nullopt;
    for (int i = 0; i < std::ssize(n); ++i) {
        const auto number = parseFloat(fields[3 + i]);
        if (!number) return std::nullopt;
        n[i] = *number;
    }
    return Sprite::Info{lastSegment(fields[1]), {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5], n[6], n[7]}};
}

// The set puts the indexes in path order, since a directory is listed in no fixed order and a
// later index overrides an earlier one. A root that cannot be opened counts as having none.
std::set<std::string> indexesIn(const std::string& root) {
    std::set<std::string> found;
    std::error_code missingRoot;
    for (const auto& entry : std::filesystem::directory_iterator(root, missingRoot)) {
        if (entry.path().extension() == ".tsv") found.insert(entry.path());
    }
    return found;
}

std::string contentOf(const std::string& path) {
    auto bytes = readResourceFile(path);
    if (!bytes) fail("the resource file {} cannot be read", path);
    return std::move(*bytes);
}

std::string textOf(const Resource& resource) {
    return resource.path.empty() ? resource.text : contentOf(resource.path);
}

}  // namespace

struct Resources::Catalogue {
    using Names = std::map<std::string, std::shared_ptr<Resource>, std::less<>>;

    Names& of(ResourceKind kind) { return names[static_cast<int>(kind)]; }

    Resource* find(ResourceKind kind, std::string_view name) {
        const auto found = of(kind).find(name);
        return found == of(kind).end() ? nullptr : found->second.get();
    }

    void add(ResourceKind kind, const std::string& name, Resource resource) {
        if (!staysInside(name)) fail("\"{}\" cannot be the name of a resource", name);
        // Replaces the entry of this one name; other names that shared the old resource keep it.
        of(kind)[name] = std::make_shared<Resource>(std::move(resource));
    }

    void readIndex(const std::string& root, const std::string& index) {
        const std::string content = contentOf(index);
        // The keys are views into `content`, which must outlive this map. It is local to one
        // index, so lines of different indexes never share a resource.
        std::unordered_map<std::string_view, std::shared_ptr<Resource>> byFile;
        int lineNumber = 0;
        for (const std::string_view line : splitViews(content, '\n')) {
            ++lineNumber;
            if (line.empty()) continue;
            const List<std::string_view> fields = splitViews(line, '\t');
            const auto word = std::find(kindWords.begin(), kindWords.end(), fields[0]);
            // An unknown word gives 6, one past the last kind. It is refused below before it can
            // pick an element of `names`.
            const auto kind = static_cast<ResourceKind>(word - kindWords.begin());
            const auto picture = kind == ResourceKind::Picture ? pictureInfo(fields) : Sprite::Info{};
            // The count is tested before fields 1 and 2 are read, so a short line ends in the
            // error that names it.
            if (word == kindWords.end() || !picture || fields.size() < 3 || !staysInside(fields[1]) ||
                !staysInside(fields[2])) {
                fail("{}:{}: not a line of a resource index", index, lineNumber);
            }
            // The first line to name a file makes its resource. A later line with the same file
            // only adds a name, and its own picture numbers are checked but not kept.
            auto& resource = byFile[fields[2]];
            if (!resource) {
                const std::string file(fields[2]);
                resource = std::make_shared<Resource>(
                    Resource{.file = file, .path = root + "/" + file, .picture = *picture});
            }
            // A repeated name takes the newest line, which is how a later root overrides an
            // earlier one.
            of(kind).insert_or_assign(std::string(fields[1]), resource);
        }
    }

    std::array<Names, kindWords.size()> names;
};

Resources::Resources() : catalogue_(std::make_unique<Catalogue>()) {}

Resources::Resources(const List<std::string>& roots) : Resources() {
    bool baked = false;
    for (const std::string& root : roots) {
        for (const std::string& index : indexesIn(root)) {
            catalogue_->readIndex(root, index);
            baked = true;
        }
    }
    if (!baked) fail("there are no baked resources in {}; ./play makes them", join(roots, " or "));
}

Resources::~Resources() = default;

bool Resources::has(ResourceKind kind, std::string_view name) const {
    return catalogue_->find(kind, name) != nullptr;
}

List<std::string> Resources::names(ResourceKind kind) const {
    List<std::string> result;
    for (const auto& entry : catalogue_->of(kind)) result.push_back(entry.first);
    return result;
}

SpriteRef Resources::sprite(std::string_view name) {
    Resource* found = catalogue_->find(ResourceKind::Picture, name);
    if (!found) return nullptr;
    // Making the sprite does not read the file; it only hands over the path and the numbers from
    // the index.
    if (!found->sprite) found->sprite = std::make_shared<Sprite>(found->picture, found->path);
    return found->sprite;
}

std::optional<std::string> Resources::text(std::string_view name) const {
    const Resource* found = catalogue_->find(ResourceKind::Text, name);
    if (!found) return std::nullopt;
    return textOf(*found);
}

std::optional<TemplateSource> Resources::templateSource(std::string_view name) const {
    const Resource* found = catalogue_->find(ResourceKind::Template, name);
    if (!found) return std::nullopt;
    // The name comes from the file, not from the request: "rooms/hall.yaml" gives "rooms/hall"
    // under a second name too.
    return TemplateSource{textOf(*found), found->file.substr(0, found->file.rfind('.')), found->file};
}

std::optional<std::string> Resources::file(ResourceKind kind, std::string_view name) const {
    const Resource* found = catalogue_->find(kind, name);
    // What was added in memory has no place on disk, so it gives nothing even though `has` finds
    // it.
    if (!found || found->path.empty()) return std::nullopt;
    return found->path;
}

void Resources::addTemplate(const std::string& name, std::string text) {
    // The extension is there for `templateSource` to cut off, which gives back the name as the
    // template's own.
    catalogue_->add(ResourceKind::Template, name, {.file = name + ".yaml", .text = std::move(text)});
}

void Resources::addName(ResourceKind kind, const std::string& name, std::string_view existing) {
    const auto found = catalogue_->of(kind).find(existing);
    if (found == catalogue_->of(kind).end()) fail("there is no resource \"{}\" to name again", existing);
    if (!staysInside(name)) fail("\"{}\" cannot be the name of a resource", name);
    // Shares the resource instead of copying it, so both names lead to one sprite. The link is to
    // the resource, so replacing `existing` later leaves this name on the old one.
    catalogue_->of(kind)[name] = found->second;
}

void Resources::addText(const std::string& name, std::string text) {
    catalogue_->add(ResourceKind::Text, name, {.text = std::move(text)});
}

void Resources::addSprite(const std::string& name, SpriteRef sprite) {
    catalogue_->add(ResourceKind::Picture, name, {.sprite = std::move(sprite)});
}

SpriteRef Resources::addSprite(const std::string& name, Vec2 size, Vec2 origin) {
    auto plain = std::make_shared<Sprite>(Sprite::Info{lastSegment(name), size, origin},
                                          Pixels(1, 1, Rgba::of(Color::white)));
    addSprite(name, plain);
    return plain;
}

void Resources::addFile(ResourceKind kind, const std::string& name, std::string path) {
    catalogue_->add(kind, name, {.file = path, .path = path});
}

void Resources::freeUnused() {
    for (auto& [name, resource] : catalogue_->of(ResourceKind::Picture)) {
        // A count of 1 means that the catalogue alone holds the sprite; the next request makes a
        // new one from the path. Sprites without a path are kept, as they could not be read again.
        // A resource met again under a second name has a count of 0 and is passed over.
        if (!resource->path.empty() && resource->sprite.use_count() == 1) resource->sprite.reset();
    }
}

}  // namespace sb
