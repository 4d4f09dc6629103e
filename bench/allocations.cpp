#include "allocations.h"

#include <cstddef>

namespace {

thread_local int64_t count = 0;

}  // namespace

int64_t AllocationCount() {
    return count;
}

#ifdef __SANITIZE_ADDRESS__

extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++count;
}

#else

// The C library's own allocator, which the counting one below hands each request on to.
extern "C" void* __libc_malloc(size_t size);                // NOLINT(bugprone-reserved-identifier)
extern "C" void* __libc_calloc(size_t items, size_t size);  // NOLINT(bugprone-reserved-identifier)

extern "C" void* malloc(size_t size) noexcept {
    ++count;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t items, size_t size) noexcept {
    ++count;
    return __libc_calloc(items, size);
}

#endif
