/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it with its
 * contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace sb {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "seven-bells-XXXXXX";
    // mkdtemp replaces the Xs in place, so name then holds the real path.
    if (!mkdtemp(name.data())) fail("cannot create {}", name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sb
