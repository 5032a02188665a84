/*
 * Decodes picture files on worker threads, so that the caller can collect finished pixels. Callers
 * put jobs in one list, hurried ones in front, and a job goes from queued to reading to read.
 * Workers pick the first job allowed and decode it without holding the mutex, then announce it
 * through the condition variable that callers of take wait on too. A job stays in the list until
 * it is taken or a new read-ahead leaves it out.
 */
#include "engine/platform/picture_reader.h"

#include <algorithm>
#include <system_error>

#include "engine/base/log.h"
#include "engine/resources/picture_codec.h"

namespace sb {
namespace {

/// Pictures read ahead that may wait to be taken, or be read: each can be a whole backdrop.
constexpr int readAheadAtOnce = 2;

}  // namespace

bool premultiply(Pixels& pixels, bool silhouette) {
    bool opaque = true;
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.count(); pixel != end; ++pixel) {
        const std::uint8_t alpha = pixel->a;
        // White at the pixel's own alpha; the lines below then scale it, so every channel ends up
        // equal to alpha.
        if (silhouette) *pixel = {255, 255, 255, alpha};
        if (alpha == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest value: 100 at alpha 130 is 50.98 and gives 51, where
        // plain division would give 50.
        pixel->r = (pixel->r * alpha + 127) / 255;
        pixel->g = (pixel->g * alpha + 127) / 255;
        pixel->b = (pixel->b * alpha + 127) / 255;
    }
    return opaque;
}

PictureReader::PictureReader(int threads) {
    threads_.reserve(threads);
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error& error) {
        // Threads that did start are kept. With none at all, readAhead and hurry do nothing, and
        // take finds no job.
        log::warning("pictures are read with {} of {} threads: {}", threads_.size(), threads, error.what());
    }
}

PictureReader::~PictureReader() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that a worker about to wait cannot miss it. Joining then waits
        // for any decoding still under way.
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool PictureReader::canRead(const Sprite& sprite) {
    return !sprite.file().empty() && !sprite.hasPixelsInMemory();
}

void PictureReader::readAhead(const List<SpriteRef>& sprites,
                              const std::function<ReadSize(const Sprite&)>& sizeFor) {
    if (threads_.empty()) return;
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Job>> jobs;
    for (const auto& job : jobs_) {
        // Hurried jobs that are not finished stay even if this list leaves them out, and they come
        // first, which keeps them in front as hurry relies on.
        if (job->hurried && job->state != State::read) jobs.push_back(job);
    }
    for (const SpriteRef& sprite : sprites) {
        const bool listed =
            std::ranges::any_of(jobs, [&](const auto& job) { return job->key == sprite.get(); });
        if (listed || !canRead(*sprite)) continue;
        const auto known = find(sprite.get());
        if (known == jobs_.end()) {
            jobs.push_back(
                std::make_shared<Job>(Job{sprite, sprite.get(), sprite->file(), sizeFor(*sprite)}));
        } else if (!(*known)->hurried || (*known)->state == State::read) {
            (*known)->hurried = false;
            // A finished job that was hurried becomes an ordinary one here, and so counts towards
            // the read-ahead limit again.
            jobs.push_back(*known);
        }
    }
    // What is being read and no longer wanted is let go of by its reader.
    jobs_ = std::move(jobs);
    wakeIfNeeded();
}

void PictureReader::hurry(const List<SpriteRef>& sprites,
                          const std::function<ReadSize(const Sprite&)>& sizeFor) {
    if (threads_.empty()) return;
    const std::lock_guard lock(mutex_);
    // Points just behind the hurried jobs, where the next one goes, so they keep the order in
    // which they were asked for.
    auto front = jobs_.begin();
    while (front != jobs_.end() && (*front)->hurried) ++front;
    for (const SpriteRef& sprite : sprites) {
        if (!canRead(*sprite)) continue;
        auto known = find(sprite.get());
        if (known == jobs_.end()) {
            const auto job =
                std::make_shared<Job>(Job{sprite, sprite.get(), sprite->file(), sizeFor(*sprite), true});
            // Inserting invalidates iterators, so front is taken anew from the result.
            front = jobs_.insert(front, job) + 1;
        } else if (!(*known)->hurried) {
            (*known)->hurried = true;
            // Moves the job forward and keeps the others in order: with a, b, c behind front,
            // hurrying c gives c, a, b.
            std::rotate(front, known, known + 1);
            ++front;
        }
    }
    wakeIfNeeded();
}

std::optional<ReadPicture> PictureReader::take(const SpriteRef& sprite) {
    std::unique_lock lock(mutex_);
    const auto known = find(sprite.get());
    if (known == jobs_.end()) return std::nullopt;
    // The mutex is free during the wait below, so the job is held by its own pointer and looked up
    // again afterwards.
    const std::shared_ptr<Job> job = *known;
    // Queued, it is read as soon on this thread, and a changed sprite has other pixels.
    if (job->state == State::queued || !canRead(*sprite)) {
        jobs_.erase(known);
        return std::nullopt;
    }
    changed_.wait(lock, [&] { return job->state == State::read; });
    jobs_.erase(std::ranges::find(jobs_, job));
    // Taking a picture may free a read-ahead place, so a queued job can begin.
    wakeIfNeeded();
    // A file that cannot be read is the caller's to report.
    if (job->picture.pixels.empty()) return std::nullopt;
    return std::move(job->picture);
}

std::optional<std::pair<SpriteRef, ReadPicture>> PictureReader::takeAnyRead() {
    const std::lock_guard lock(mutex_);
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if ((*job)->state != State::read) {
            ++job;
            continue;
        }
        const std::shared_ptr<Job> taken = *job;
        job = jobs_.erase(job);
        wakeIfNeeded();
        SpriteRef sprite = taken->sprite.lock();
        // A picture whose sprite is gone or no longer comes from its file is dropped, and the
        // search goes on.
        if (sprite && canRead(*sprite)) return std::pair{std::move(sprite), std::move(taken->picture)};
    }
    return std::nullopt;
}

bool PictureReader::idle() {
    const std::lock_guard lock(mutex_);
    // Finished pictures that nobody has taken still count as work.
    return jobs_.empty();
}

std::vector<std::shared_ptr<PictureReader::Job>>::iterator PictureReader::find(const Sprite* key) {
    // An address can be reused once a sprite is destroyed, so a job whose sprite has expired never
    // matches.
    return std::ranges::find_if(jobs_,
                                [&](const auto& job) { return job->key == key && !job->sprite.expired(); });
}

PictureReader::Job* PictureReader::nextJob() {
    // Counts pictures being read and those waiting to be taken. With two of them in hand a third
    // stays queued until one is taken, but hurried jobs ignore the limit. The caller must hold the
    // mutex.
    const auto inHand = std::ranges::count_if(
        jobs_, [](const auto& job) { return !job->hurried && job->state != State::queued; });
    for (const auto& job : jobs_) {
        if (job->state == State::queued && (job->hurried || inHand < readAheadAtOnce)) return job.get();
    }
    return nullptr;
}

void PictureReader::wakeIfNeeded() {
    // A still screen asks for the same pictures 30 times a second, which should not wake anybody.
    if (nextJob()) changed_.notify_all();
}

void PictureReader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || nextJob(); });
        // Tested before looking for work, so jobs still queued are abandoned when the reader is
        // destroyed.
        if (stopping_) return;
        // Copies the shared pointer, so the job outlives its removal from the list while it is
        // being decoded.
        const auto job = *std::ranges::find(jobs_, nextJob(), &std::shared_ptr<Job>::get);
        job->state = State::reading;
        lock.unlock();
        ReadPicture picture{.readFor = job->size};
        // Whatever goes wrong here, such as a lack of memory, leaves the picture to the main thread.
        try {
            if (std::optional<DecodedPicture> decoded = decodePictureFile(job->file, job->size)) {
                picture.opaque = premultiply(decoded->pixels, false);
                picture.pixels = std::move(decoded->pixels);
                picture.shrunk = decoded->shrunk;
            }
        } catch (const std::exception&) {
            // The job is still marked as read, with no pixels, so a caller waiting in take wakes
            // up and gets nothing.
            picture.pixels = {};
        }
        lock.lock();
        job->picture = std::move(picture);
        job->state = State::read;
        // Workers and callers of take wait on the same condition, so waking just one could pick
        // the wrong thread.
        changed_.notify_all();
    }
}

}  // namespace sb
