#include "engine/tween/tween_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/tween_engine.hpp"

// Counts heap allocations of this test binary, to show that stepping at capacity allocates nothing.
namespace {
std::atomic<long> g_allocations{0};
}

// The replacement pair allocates with malloc and frees with free; GCC cannot see
// that they belong together once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vora {
namespace {

TEST(TweenPoolTest, SteppingAndRecyclingAtCapacityDoesNotAllocate) {
    TweenEngine engine;
    engine.SetCapacity(500, 150);
    std::vector<float> values(500, 0.0f);
    int calls = 0;
    auto build = [&] {
        for (size_t i = 0; i < 150; ++i) {
            float& a = values[2 * i];
            float& b = values[2 * i + 1];
            Sequence seq = engine.CreateSequence();
            seq.Append(engine.To([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.5f))
                .Join(engine.To([&b] { return b; }, [&b](float v) { b = v; }, 1.0f, 0.25f))
                .AppendCallback([&calls] { ++calls; });
        }
        for (size_t i = 300; i < 500; ++i) {
            float& v = values[i];
            engine.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
        }
    };
    const long start = g_allocations.load();
    build();
    ASSERT_GT(g_allocations.load(), start);  // the counter sees the first sequences' entry lists
    for (int frame = 0; frame < 70; ++frame) engine.Update(1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_EQ(engine.ActiveCount(), 0);
    ASSERT_EQ(calls, 150);

    // Second round in recycled slots: only building may allocate, never a frame.
    build();
    const long before = g_allocations.load();
    for (int frame = 0; frame < 70; ++frame) engine.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(calls, 300);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

}  // namespace
}  // namespace vora
