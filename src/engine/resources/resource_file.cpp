/*
 * Reads a whole file into memory, or gives nothing: type and size are checked on the opened
 * descriptor before the buffer is made.
 */
#include "engine/resources/resource_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sb {

std::optional<std::string> readResourceFile(const std::string& path) {
    // Non-blocking, so that a pipe in the tree is refused rather than waited on.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largestResourceFile) {
        bytes.emplace(status.st_size, '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            // A read may return fewer bytes than asked, so each one continues where the last
            // stopped.
            const ssize_t count = TEMP_FAILURE_RETRY(read(file, bytes->data() + done, bytes->size() - done));
            if (count <= 0) break;
            done += count;
        }
        // A file that shrank meanwhile counts as unreadable, so no zero-filled tail gets out.
        if (done != bytes->size()) bytes.reset();
    }
    close(file);
    return bytes;
}

}  // namespace sb
