#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/file_system.h"

namespace sb {
namespace {

constexpr off_t largestFile = off_t{64} << 20;

/// An open file that closes with this object.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    operator int() const { return number_; }

private:
    int number_;
};

/// Where a name lies: the folder that holds it, open, and the name's last part.
struct Place {
    Descriptor opened;  ///< Only for a subfolder.
    int folder = -1;    ///< Below 0, with `errno` set, when a part of the way is missing or no folder.
    std::string leaf;
};

/// A real folder. The lock is on the folder itself, so it works where nothing can be written, and it
/// ends with the process however that ends. Every name is reached part by part, and a link is never
/// followed, so that nothing that the folder holds can send a write elsewhere.
class DiskFolder final : public FileSystem {
public:
    explicit DiskFolder(std::string path) : path_(std::move(path)) {
        std::error_code seenAtFirstWrite;
        std::filesystem::create_directories(path_, seenAtFirstWrite);
        if (!openAndLock()) fail("another copy of the game is using {}", path_);
    }

    std::string location() const override { return path_; }

    bool exists(const std::string& name) override {
        const Place place = find(name);
        struct stat status;
        if (place.folder >= 0 && fstatat(place.folder, place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            return true;
        check(isMissing(errno), "look for", name);
        return false;
    }

    std::optional<std::string> read(const std::string& name) override {
        const Place place = find(name);
        const Descriptor file(openIn(place, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
        if (file < 0 && isMissing(errno)) return std::nullopt;
        if (file < 0 && errno == ELOOP) refuse("read", name, "it is a link");
        struct stat status;
        checkAccess(file >= 0 && fstat(file, &status) == 0, name);
        if (!S_ISREG(status.st_mode) || status.st_size > largestFile)
            refuse("read", name, "not a file of ours");
        std::string bytes(status.st_size, '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = TEMP_FAILURE_RETRY(::read(file, &bytes[done], bytes.size() - done));
            checkAccess(count >= 0, name);
            if (count == 0) bytes.resize(done);
            done += count;
        }
        return bytes;
    }

    void write(const std::string& name, std::string_view bytes) override {
        if (folder_ < 0) createLate();
        const Place place = find(name);
        check(place.folder >= 0, "write", name);
        // Exclusive and non-blocking, so that nothing found at the name is written into or waited on: it is
        // cleared away first.
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK;
        Descriptor file(openIn(place, flags));
        if (file < 0 && errno == EEXIST) {
            clear(place, name);
            file = Descriptor(openIn(place, flags));
        }
        check(file >= 0, "write", name);
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
            check(count > 0, "write", name);
            bytes.remove_prefix(count);
        }
        check(fdatasync(file) == 0, "write", name);
    }

    void rename(const std::string& from, const std::string& to) override {
        const Place source = find(from);
        const Place target = find(to);
        check(source.folder >= 0 && target.folder >= 0 &&
                  renameat(source.folder, source.leaf.c_str(), target.folder, target.leaf.c_str()) == 0,
              "replace", to);
    }

    void remove(const std::string& name) override {
        const Place place = find(name);
        if (place.folder < 0 && isMissing(errno)) return;
        check(place.folder >= 0 && (unlinkat(place.folder, place.leaf.c_str(), 0) == 0 || errno == ENOENT),
              "remove", name);
    }

    void makeFolder(const std::string& name) override {
        const Place place = find(name);
        check(place.folder >= 0, "create", name);
        if (mkdirat(place.folder, place.leaf.c_str(), S_IRWXU) == 0) return;
        check(errno == EEXIST, "create", name);
        struct stat status;
        check(fstatat(place.folder, place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0, "create", name);
        if (S_ISDIR(status.st_mode)) return;
        // A file or a link where the folder goes: kept, as a damaged file is, and the folder made anew.
        moveAside(place, name);
        check(mkdirat(place.folder, place.leaf.c_str(), S_IRWXU) == 0, "create", name);
    }

    void syncFolder(const std::string& name) override {
        const Descriptor opened(name.empty() ? -1 : openIn(find(name), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
        const int folder = name.empty() ? int(folder_) : int(opened);
        // Some file systems have no way to sync a folder, and say so with EINVAL.
        check(folder >= 0 && (fsync(folder) == 0 || errno == EINVAL), "sync", name);
    }

private:
    static bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

    /// False only if someone else holds the lock.
    bool openAndLock() {
        folder_ = Descriptor(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder_ < 0 || flock(folder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
        folder_ = Descriptor();
        return false;
    }

    /// A folder that was out of reach at the start is used only if we make it: any other may hold saves
    /// that this run never read.
    void createLate() {
        std::error_code error;
        if (std::filesystem::create_directories(path_, error) && openAndLock()) return;
        refuse("use", "", error ? error.message() : "it could not be opened at the start");
    }

    /// Walks to the name's folder. A link on the way counts as no folder at all (ENOTDIR).
    Place find(const std::string& name) const {
        Place place{Descriptor(), folder_, name};
        if (folder_ < 0) errno = ENOENT;
        for (auto slash = place.leaf.find('/'); slash != place.leaf.npos && place.folder >= 0;
             slash = place.leaf.find('/')) {
            const std::string part = place.leaf.substr(0, slash);
            place.leaf.erase(0, slash + 1);
            place.opened = Descriptor(
                openat(place.folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            place.folder = place.opened;
            if (place.folder < 0 && errno == ELOOP) errno = ENOTDIR;
        }
        return place;
    }

    static int openIn(const Place& place, int flags) {
        if (place.folder < 0) return -1;
        return openat(place.folder, place.leaf.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }

    /// Removes what stands at the name, be it a file of any kind, a link or an empty folder.
    void clear(const Place& place, const std::string& name) const {
        const char* leaf = place.leaf.c_str();
        if (unlinkat(place.folder, leaf, 0) == 0 || errno == ENOENT) return;
        check(errno == EISDIR || errno == EPERM, "write", name);
        if (unlinkat(place.folder, leaf, AT_REMOVEDIR) == 0) return;
        check(errno == ENOTEMPTY || errno == EEXIST, "write", name);
        moveAside(place, name);
    }

    void moveAside(const Place& place, const std::string& name) const {
        constexpr int mostTries = 100;
        std::string aside = place.leaf + ".unreadable";
        for (int number = 2; number <= mostTries; ++number) {
            if (renameat2(place.folder, place.leaf.c_str(), place.folder, aside.c_str(), RENAME_NOREPLACE) ==
                0)
                return;
            check(errno == EEXIST, "move aside", name);
            aside = fmt::format("{}.unreadable-{}", place.leaf, number);
        }
        refuse("move aside", name, "too many files are in the way");
    }

    void check(bool succeeded, std::string_view action, const std::string& name) const {
        if (!succeeded) refuse(action, name, std::strerror(errno));
    }

    void checkAccess(bool succeeded, const std::string& name) const {
        if (!succeeded)
            throw FileAccessError(fmt::format("cannot read {}/{}: {}", path_, name, std::strerror(errno)));
    }

    [[noreturn]] void refuse(std::string_view action, const std::string& name, std::string_view why) const {
        throw FileError(fmt::format("cannot {} {}/{}: {}", action, path_, name, why));
    }

    std::string path_;
    Descriptor folder_;
};

}  // namespace

std::unique_ptr<FileSystem> openDiskFolder(const std::string& path) {
    return std::make_unique<DiskFolder>(path);
}

}  // namespace sb
