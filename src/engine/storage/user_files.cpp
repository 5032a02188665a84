/*
 * Gives plain files by name on top of the data folder, after stripping leading slashes from each
 * name. The line functions are built on `read` and `write` and add only the splitting and joining.
 */
#include "engine/storage/user_files.h"

#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"

namespace sb {
namespace {

/// A leading slash stands for the data folder.
std::string relative(std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    return std::string(name);
}

}  // namespace

bool UserFiles::exists(std::string_view name) const {
    return read(name).has_value();
}

std::optional<std::string> UserFiles::read(std::string_view name) const {
    return folder_.read(relative(name));
}

List<std::string> UserFiles::readLines(std::string_view name) const {
    List<std::string> lines = split(replaced(read(name).value_or(""), "\r\n", "\n"), '\n');
    // The line end after the last line leaves an empty part: "a\r\nb\n" splits into "a", "b" and
    // "", and gives two lines. This relies on `split` returning at least one part.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void UserFiles::write(std::string_view name, std::string bytes) {
    folder_.write(relative(name), std::move(bytes));
}

void UserFiles::writeLines(std::string_view name, const List<std::string>& lines) {
    // Ends the last line too, so that a list whose last line is empty survives a round trip
    // through `readLines`.
    write(name, lines.empty() ? "" : join(lines, "\n") + "\n");
}

void UserFiles::remove(std::string_view name) {
    folder_.remove(relative(name));
}

void UserFiles::moveAside(std::string_view name) {
    if (exists(name)) folder_.moveAside(relative(name));
}

std::string UserFiles::location() const {
    return folder_.location();
}

}  // namespace sb
