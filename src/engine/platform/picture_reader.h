#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/list.h"
#include "engine/resources/sprite.h"

namespace sb {

/// Turns straight colours into premultiplied ones, and a silhouette white wherever it has any colour. Says
/// whether every pixel is opaque.
bool premultiply(Pixels& pixels, bool silhouette);

/// Pixels made ready for a texture: premultiplied. None when the file could not be read.
struct ReadPicture {
    Pixels pixels;
    bool opaque = false;
    bool shrunk = false;  ///< Fewer pixels than its file has.
    ReadSize readFor;     ///< What it was asked to keep.
};

/// Decodes the files of pictures on threads of its own, so that the main loop has only to upload them. Only
/// a sprite whose pixels are still in its file is read here; any other is the caller's.
class PictureReader {
public:
    /// Runs with as many of these threads as the system will start. With none, it reads nothing, and every
    /// picture is the caller's to read.
    explicit PictureReader(int threads = 2);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    /// Whether its pixels would come from its file.
    static bool canRead(const Sprite& sprite);

    /// Replaces the pictures to read ahead, the most wanted first, each at the size that `sizeFor` gives.
    /// Only so many are read before they are taken, so that they hold little memory; those that are no
    /// longer wanted are dropped.
    void readAhead(const List<SpriteRef>& sprites, const std::function<ReadSize(const Sprite&)>& sizeFor);
    /// To be drawn in this frame: read these before anything else, and without any limit.
    void hurry(const List<SpriteRef>& sprites, const std::function<ReadSize(const Sprite&)>& sizeFor);
    /// The pixels of a sprite given to this reader, waiting for them if need be. Nothing when it never was.
    std::optional<ReadPicture> take(const SpriteRef& sprite);
    /// Any picture read ahead that is waiting, with its sprite. Its pixels are none when its file could not
    /// be read: that is the caller's to report, once.
    std::optional<std::pair<SpriteRef, ReadPicture>> takeAnyRead();
    /// Whether it has nothing left to read or to give.
    bool idle();

private:
    enum class State { queued, reading, read };
    struct Job {
        std::weak_ptr<Sprite> sprite;
        const Sprite* key;
        std::string file;
        ReadSize size;
        bool hurried = false;
        State state = State::queued;
        ReadPicture picture;
    };

    void work();
    /// The next to start, or none. Needs the lock, as does the next.
    Job* nextJob();
    void wakeIfNeeded();
    std::vector<std::shared_ptr<Job>>::iterator find(const Sprite* key);

    std::mutex mutex_;
    std::condition_variable changed_;
    /// In order: the hurried first, then those read ahead. Shared, so that a job taken away while it is
    /// being read stays whole until its reader lets go.
    std::vector<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sb
