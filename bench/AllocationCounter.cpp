// The counting allocator of the benchmarks. The global operator new (plain and
// over-aligned) is replaced by one that counts; on glibc malloc, calloc and
// realloc are also defined here, counting and then handing the call to glibc's
// own allocator (__libc_malloc and friends). The program's definitions come
// before libc's for every library it loads, so Bullet, Detour, SDL and Mesa are
// counted too. free is left to glibc: blocks from either side are glibc's.
//
// operator new takes its memory from __libc_malloc directly, so one `new` is one
// allocation and not also a malloc. Under a sanitizer, which intercepts malloc
// itself, only operator new is counted and it goes through the sanitizer's malloc.
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FF_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FF_BENCH_SANITIZED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(FF_BENCH_SANITIZED)
#define FF_BENCH_WRAPS_MALLOC 1
#endif

namespace {

// Constant-initialised, so allocations made before main (the loader, static
// constructors) are counted into a ready counter.
std::atomic<long> gNewCalls{0};
std::atomic<long> gMallocCalls{0};

}  // namespace

long ffbench::NewCalls() { return gNewCalls.load(std::memory_order_relaxed); }
long ffbench::MallocCalls() { return gMallocCalls.load(std::memory_order_relaxed); }

#if defined(FF_BENCH_WRAPS_MALLOC)

bool ffbench::CountsMalloc() { return true; }

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    gMallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}

namespace {
void* UncountedMalloc(std::size_t size) { return __libc_malloc(size); }
}  // namespace

#else

bool ffbench::CountsMalloc() { return false; }

namespace {
void* UncountedMalloc(std::size_t size) { return std::malloc(size); }
}  // namespace

#endif

// GCC sees free release what operator new returned and calls it a mismatch; here
// free is the right partner, since the block came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* block = UncountedMalloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;  // aligned_alloc wants a multiple
    if (void* block = std::aligned_alloc(align, rounded ? rounded : align)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
