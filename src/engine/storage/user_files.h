#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/service.h"

namespace sb {

class DataFolder;

/// Plain files in the data folder, named like "MyData.txt" or "/cg/s1.png". A write replaces the whole
/// file, makes its folders and reads back at once. A name that would leave the folder is an `Error`.
class UserFiles : public Service<UserFiles> {
public:
    explicit UserFiles(DataFolder& folder) : folder_(folder) {}

    bool exists(std::string_view name) const;
    /// The bytes, or nothing when the file is missing.
    std::optional<std::string> read(std::string_view name) const;
    /// Without their line ends; none when the file is missing.
    List<std::string> readLines(std::string_view name) const;
    void write(std::string_view name, std::string bytes);
    void writeLines(std::string_view name, const List<std::string>& lines);
    void remove(std::string_view name);
    /// For a file whose content makes no sense: keeps it under another name, so that it reads as missing.
    void moveAside(std::string_view name);

    /// Where the files lie, for messages.
    std::string location() const;

private:
    DataFolder& folder_;
};

inline UserFiles& userFiles() {
    return UserFiles::current();
}

}  // namespace sb
