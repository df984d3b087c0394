#include "AllocationCounter.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVANTA_SANITIZER_OWNS_HEAP
#endif
#endif

namespace
{
thread_local int numAllocations = 0;
}

// JUCE's containers call malloc() and realloc() themselves, so replacing operator new would miss them.
#pragma GCC visibility push(default)
extern "C"
{
#ifdef ORVANTA_SANITIZER_OWNS_HEAP
    void __sanitizer_malloc_hook (const volatile void*, size_t)
    {
        ++numAllocations;
    }
#else
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);

    void* malloc (size_t size) noexcept
    {
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }
#endif
}
#pragma GCC visibility pop

int orvanta::test::countAllocations (const std::function<void()>& function)
{
    const auto before = numAllocations;
    function();
    return numAllocations - before;
}
