/*
 * Checks ForEachColumn. It runs the work callback once per column, possibly on other threads, and
 * the done callback for each column in index order on the calling thread. An exception thrown by
 * either callback reaches the caller with its own type.
 */
#include "pages/maps/ParallelColumns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(ParallelColumns, EveryColumnOnceAndDoneInOrderOnTheCallingThread) {
    // Thread counts of 1, 3 and 0 are all accepted and give the same result.
    for (unsigned threads : {1u, 3u, 0u}) {
        // The counters are atomic because the work callback may run on several threads at once.
        std::vector<std::atomic<int>> runs(601);
        std::vector<int> order;
        const std::thread::id caller = std::this_thread::get_id();
        bool doneOnCaller = true;
        ForEachColumn(
            601, threads, [&](int x) { ++runs[x]; },
            [&](int x) {
                order.push_back(x);
                doneOnCaller = doneOnCaller && std::this_thread::get_id() == caller;
                EXPECT_EQ(runs[x], 1);  // finished before it is reported
            });
        ASSERT_EQ(order.size(), 601u);
        for (int x = 0; x < 601; ++x) {
            EXPECT_EQ(order[x], x);
            EXPECT_EQ(runs[x], 1);
        }
        EXPECT_TRUE(doneOnCaller);
    }
}

TEST(ParallelColumns, ExceptionsStopTheRunAndReachTheCaller) {
    EXPECT_THROW(ForEachColumn(
                     601, 4,
                     [](int x) {
                         if (x == 37) throw std::runtime_error("column");
                     },
                     [](int) {}),
                 std::runtime_error);
    EXPECT_THROW(ForEachColumn(
                     601, 4, [](int) {},
                     [](int x) {
                         if (x == 2) throw std::logic_error("progress");
                     }),
                 std::logic_error);
}
