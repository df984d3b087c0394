/*
 * Replaces the program's heap functions so that tests can count their use. Each thread has two
 * counters: one rises in the malloc() family, or in a sanitizer's hooks, the other in operator new
 * and delete. The replaced operators call malloc() and free() in turn, so a plain new raises both.
 * A result is the difference between a counter's readings before and after a function runs, so the
 * counters are never reset.
 */
#include "AllocationCounter.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVANTA_SANITIZER_OWNS_HEAP
#endif
#endif

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
// Being thread_local, they need no lock, and what other threads allocate meanwhile stays out of a
// test's count.
thread_local int numAllocations = 0, numNewAndDelete = 0;
} // namespace

// A sanitizer brings its own.
#ifndef ORVANTA_SANITIZER_OWNS_HEAP
namespace
{
// An alignment of 0 means that none was asked for. A request counts even if it then fails.
void* allocate (size_t size, size_t alignment = 0)
{
    ++numNewAndDelete;
    // aligned_alloc() wants a multiple of the alignment: 20 bytes at 16 give 35 / 16 * 16 = 32,
    // and 0 bytes give 16.
    const auto roundedUp = alignment == 0 ? 0 : std::max (size + alignment - 1, alignment) / alignment * alignment;

    // malloc (0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    if (auto* block =
            alignment == 0 ? std::malloc (std::max<size_t> (size, 1)) : std::aligned_alloc (alignment, roundedUp))
        return block;

    throw std::bad_alloc();
}

// Deleting null gives nothing back, so it does not count.
void release (void* block)
{
    numNewAndDelete += block != nullptr ? 1 : 0;
    std::free (block);
}
} // namespace

// clang-format off
void* operator new (size_t size) { return allocate (size); }
void* operator new[] (size_t size) { return allocate (size); }
void* operator new (size_t size, std::align_val_t alignment) { return allocate (size, (size_t) alignment); }
void* operator new[] (size_t size, std::align_val_t alignment) { return allocate (size, (size_t) alignment); }
void* operator new (size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void operator delete (void* block) noexcept { release (block); }
void operator delete[] (void* block) noexcept { release (block); }
void operator delete (void* block, size_t) noexcept { release (block); }
void operator delete[] (void* block, size_t) noexcept { release (block); }
void operator delete (void* block, std::align_val_t) noexcept { release (block); }
void operator delete[] (void* block, std::align_val_t) noexcept { release (block); }
void operator delete (void* block, size_t, std::align_val_t) noexcept { release (block); }
void operator delete[] (void* block, size_t, std::align_val_t) noexcept { release (block); }
void operator delete (void* block, const std::nothrow_t&) noexcept { release (block); }
void operator delete[] (void* block, const std::nothrow_t&) noexcept { release (block); }
// clang-format on
#endif

// JUCE's containers call malloc() and realloc() themselves, so replacing operator new would miss them.
#pragma GCC visibility push(default)
extern "C"
{
#ifdef ORVANTA_SANITIZER_OWNS_HEAP
    void __sanitizer_malloc_hook (const volatile void*, size_t)
    {
        ++numAllocations;
    }

    void __sanitizer_free_hook (const volatile void* block)
    {
        numAllocations += block != nullptr ? 1 : 0;
    }
#else
    // The entry points of glibc itself. If the replacements below called malloc() or free() by
    // name, they would call themselves without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void __libc_free (void*);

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

    // Counts once, whether the block grows in place or moves.
    void* realloc (void* block, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }

    void free (void* block) noexcept
    {
        numAllocations += block != nullptr ? 1 : 0;
        __libc_free (block);
    }
#endif
}
#pragma GCC visibility pop

// The caller builds the std::function before the first reading, so what that allocates is not
// counted.
int orvanta::test::countAllocations (const std::function<void()>& function)
{
    const auto before = numAllocations;
    function();
    return numAllocations - before;
}

bool orvanta::test::countsNewAndDelete()
{
#ifdef ORVANTA_SANITIZER_OWNS_HEAP
    return false;
#else
    return true;
#endif
}

// Under a sanitizer nothing raises this counter and the result is 0, so ask countsNewAndDelete()
// before expecting more.
int orvanta::test::countNewAndDelete (const std::function<void()>& function)
{
    const auto before = numNewAndDelete;
    function();
    return numNewAndDelete - before;
}
