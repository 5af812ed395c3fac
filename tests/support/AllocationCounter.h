#pragma once

namespace YTest {

/// Counts the heap allocations that the calling thread has made since construction. On Linux that includes those of
/// C libraries and loaded plug-ins; on Windows, only the test program's `operator new`.
class AllocationCounter {
public:
    AllocationCounter();
    long Count() const;

private:
    long start_;
};

} // namespace YTest
