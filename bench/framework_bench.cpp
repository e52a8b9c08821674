/*
 * Times an idle frame of a booted session while a framework object is alive. The global operator
 * new is replaced to feed a counter, which the benchmark reads before and after its loop.
 */
#include "quimble/core.hpp"
#include "support/platform_test.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One per thread, so allocations on other threads are not counted.
thread_local std::int64_t allocations = 0;

void frameworkIdleFrame(benchmark::State& state) {
    platform::test::Session session;
    session.boot();
    const quimble::Core framework;
    session.pilot->key("a");
    session.pilot->frames(10);
    const std::int64_t before = allocations;
    for (auto _ : state)
        session.pilot->frames(1);
    const auto made = static_cast<double>(allocations - before);
    // The sum over all iterations, not a figure per frame.
    state.counters["allocations"] = made;
}
BENCHMARK(frameworkIdleFrame);

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
