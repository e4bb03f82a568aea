#pragma once

#include <functional>

// Runs work(x) for x = 0 .. count - 1 on `threads` worker threads (0: one per
// core), each column on one thread, and calls done(x) in the calling thread for
// every x in increasing order as soon as columns 0..x have finished. Returns when
// all columns are done. An exception from work or done stops the remaining
// columns, waits for the workers and is rethrown.
void ForEachColumn(int count, unsigned threads, const std::function<void(int)>& work,
                   const std::function<void(int)>& done);
