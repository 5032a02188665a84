#include "bake/workshop.h"

#include <thread>

namespace sb::bake {

void runJobs(Jobs jobs, Problems& problems, const std::function<void(int, int)>& progress) {
    const int total = static_cast<int>(jobs.size());
    std::atomic<int> next = 0;
    std::mutex mutex;
    int done = 0;
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            // Taken out of the list, so that what the job holds is freed as soon as it is done.
            const Job job = std::move(jobs[i]);
            problems.guard(job.place, job.run);
            const std::scoped_lock lock(mutex);
            if (progress) progress(++done, total);
        }
    };
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) thread = std::jthread(work);
}

}  // namespace sb::bake
