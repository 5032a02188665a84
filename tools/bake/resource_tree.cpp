/*
 * Writes the files of the resource folder, records every name, and at the end deletes owned files
 * that nobody claimed. Copying, writing and listing may happen on several threads, since both
 * tables change under the mutex. finish walks them without it and so must run after all other
 * calls.
 */
#include "bake/resource_tree.h"

#include "bake/problems.h"
#include "engine/base/strings.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

const std::string indexFile = "index.tsv";

// An empty step rules out "", "/a" and "a//b", and ".." would lead out of the root. Tabs and line
// breaks are the separators of the index.
bool isResourceName(std::string_view name) {
    for (const std::string& step : split(name, '/')) {
        if (step.empty() || step == "." || step == "..") return false;
    }
    return name.find_first_of("\\\t\r\n") == name.npos;
}

}  // namespace

// Takes a path relative to the root: help/a.yaml is owned, help/a.html is not.
bool ResourceTree::owns(const Path& file) {
    if (file.extension() == ".tsv") return file == indexFile;
    // Templates are named help/... too, and those are ours.
    return *file.begin() != "help" || file.extension() == ".yaml";
}

void ResourceTree::claim(const std::string& file) {
    if (!isResourceName(file)) fail("\"{}\" cannot name a resource", file);
    const std::scoped_lock lock(mutex_);
    if (!files_.insert(file).second) fail("{} is made twice", file);
}

void ResourceTree::copy(const Path& from, const std::string& file) {
    write(file, readFile(from));
}

void ResourceTree::write(const std::string& file, std::string_view bytes) {
    // Claiming first means that no two threads ever write the same file, though the lock is not
    // held while writing.
    claim(file);
    const Path to = root_ / file;
    if (!fs::exists(to) || readFile(to) != bytes) writeFile(to, bytes);
}

void ResourceTree::list(const std::string& kind, const std::string& name, const std::string& fields,
                        const std::string& place) {
    if (!isResourceName(name)) failAt(place, "\"{}\" cannot name a resource", name);
    const std::scoped_lock lock(mutex_);
    // Listing a name again with the same fields is accepted; only different fields are a conflict.
    const auto [line, isNew] = index_.try_emplace(kind + "\t" + name, fields, place);
    if (!isNew && line->second.fields != fields) {
        failAt(place, "the {} \"{}\" is also made at {}", kind, name, line->second.place);
    }
}

void ResourceTree::finish() {
    std::string text;
    for (const auto& [key, line] : index_) text += key + "\t" + line.fields + "\n";
    // This claims the index too, which spares it below and makes a second finish fail.
    write(indexFile, text);

    for (Path path : filesUnder(root_)) {
        const Path file = path.lexically_relative(root_);
        if (!owns(file) || files_.contains(file.string())) continue;
        // Climbs through the folders that the removal has emptied. The index keeps the root from
        // being empty, so the climb ends there at the latest.
        do {
            fs::remove(path);
            path = path.parent_path();
        } while (fs::is_empty(path));
    }
}

}  // namespace sb::bake
