#include <cerrno>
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

/// A real folder. The lock is on the folder itself, so it works where nothing can be written, and it
/// ends with the process however that ends.
class DiskFolder final : public FileSystem {
public:
    explicit DiskFolder(std::string path) : path_(std::move(path)) {
        std::error_code seenAtFirstWrite;
        std::filesystem::create_directories(path_, seenAtFirstWrite);
        if (!openAndLock()) fail("another copy of the game is using {}", path_);
    }

    std::string location() const override { return path_; }

    bool exists(const std::string& name) override {
        struct stat status;
        if (folder_ < 0) return false;
        if (fstatat(folder_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
        check(errno == ENOENT, "look for", name);
        return false;
    }

    std::optional<std::string> read(const std::string& name) override {
        if (!exists(name)) return std::nullopt;
        const Descriptor file(open(name, O_RDONLY | O_NONBLOCK));
        struct stat status;
        check(file >= 0 && fstat(file, &status) == 0, "read", name);
        if (!S_ISREG(status.st_mode) || status.st_size > largestFile)
            refuse("read", name, "not a file of ours");
        std::string bytes(status.st_size, '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = TEMP_FAILURE_RETRY(::read(file, &bytes[done], bytes.size() - done));
            check(count >= 0, "read", name);
            if (count == 0) bytes.resize(done);
            done += count;
        }
        return bytes;
    }

    void write(const std::string& name, std::string_view bytes) override {
        if (folder_ < 0) createLate();
        const Descriptor file(open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW));
        check(file >= 0, "write", name);
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
            check(count > 0, "write", name);
            bytes.remove_prefix(count);
        }
        check(fdatasync(file) == 0, "write", name);
    }

    void rename(const std::string& from, const std::string& to) override {
        check(renameat(folder_, from.c_str(), folder_, to.c_str()) == 0, "replace", to);
    }

    void remove(const std::string& name) override {
        check(unlinkat(folder_, name.c_str(), 0) == 0 || errno == ENOENT, "remove", name);
    }

    void makeFolder(const std::string& name) override {
        check(mkdirat(folder_, name.c_str(), S_IRWXU) == 0 || errno == EEXIST, "create", name);
    }

    void syncFolder(const std::string& name) override {
        const Descriptor folder(open("./" + name, O_RDONLY | O_DIRECTORY));
        // Some file systems have no way to sync a folder, and say so with EINVAL.
        check(folder >= 0 && (fsync(folder) == 0 || errno == EINVAL), "sync", name);
    }

private:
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

    int open(const std::string& name, int flags) const {
        return openat(folder_, name.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }

    void check(bool succeeded, std::string_view action, const std::string& name) const {
        if (!succeeded) refuse(action, name, std::strerror(errno));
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
