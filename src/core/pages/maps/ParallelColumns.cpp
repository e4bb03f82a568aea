/*
 * Runs column jobs on a thread pool whose workers pull indices from a shared atomic counter.
 * Meanwhile the calling thread waits for each column in turn and reports it. The finished flags,
 * the first failure and the condition variable share one mutex. A stop flag lets workers quit
 * after their current column once something failed.
 */
#include "pages/maps/ParallelColumns.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

unsigned WorkerCount(unsigned threads, int count) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // There is at most one worker per column and at least one even for count 0; example: 8 cores
    // and 3 columns give 3 workers.
    return std::min(threads, static_cast<unsigned>(std::max(count, 1)));
}

}  // namespace

void ForEachColumn(int count, unsigned threads, const std::function<void(int)>& work,
                   const std::function<void(int)>& done) {
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finishedOne;
    std::vector<char> finished(static_cast<std::size_t>(std::max(count, 0)), 0);
    std::exception_ptr failure;

    auto worker = [&] {
        while (!stop) {
            const int x = next.fetch_add(1);
            // fetch_add hands each index to exactly one thread; an index past the end ends that
            // worker.
            if (x >= count) return;
            try {
                work(x);
            } catch (...) {
                std::lock_guard lock(mutex);
                // Only the first exception is kept; later ones are dropped.
                if (!failure) failure = std::current_exception();
                stop = true;
                finishedOne.notify_all();
                return;
            }
            {
                std::lock_guard lock(mutex);
                // The flag is set under the mutex so the waiting thread cannot test it, miss it
                // and then sleep through the notification.
                finished[x] = 1;
            }
            finishedOne.notify_all();
        }
    };

    std::vector<std::jthread> pool;
    try {
        const unsigned workers = WorkerCount(threads, count);
        for (unsigned i = 0; i < workers; ++i) pool.emplace_back(worker);
        for (int x = 0; x < count; ++x) {
            {
                std::unique_lock lock(mutex);
                // This waits for column x even when later columns finished first, which keeps the
                // done calls in increasing order.
                finishedOne.wait(lock, [&] { return finished[x] || failure; });
                if (failure) break;
            }
            done(x);
        }
    } catch (...) {
        stop = true;
        // Clearing the pool joins every jthread before rethrowing, so no worker still touches the
        // locals on this stack.
        pool.clear();
        throw;
    }
    pool.clear();
    // The worker's exception is rethrown only after all threads have joined.
    if (failure) std::rethrow_exception(failure);
}
