// Buffers of pixels: decoded pictures, texture pages. Their users write them whole, so a
// resize leaves new bytes as they come (no zeroing pass, which on a fresh picture faults
// every page in once more); and a large one asks the kernel for huge pages, so that
// writing it in faults 2 MiB at a time rather than 4 KiB. On this kind of machine page
// faults were half of what decoding the start-up's pictures cost. And buffers that must
// read clear until written (a movie's picture), without writing the zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace plat {

namespace detail {
// Blocks of pixels: a large one is mapped on its own, starting on a huge-page boundary
// and marked for huge pages before it is touched; a small one comes from the heap.
void* allocatePixels(std::size_t bytes);
void freePixels(void* block, std::size_t bytes) noexcept;
// Blocks that read zero until written: a large one is mapped on its own, the kernel's
// clear pages left untouched until written (a vector would write zeros over every page
// first, and the heap's calloc clears a reused block the same way); a small one comes
// from calloc.
void* allocateClear(std::size_t bytes);
void freeClear(void* block, std::size_t bytes) noexcept;
}  // namespace detail

// A vector's allocator over one pair of the block functions above, whose elements are
// default-initialised: a resize leaves new bytes as the block gives them.
template <typename T, void* (*Allocate)(std::size_t), void (*Free)(void*, std::size_t) noexcept>
struct BlockAllocator {
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = BlockAllocator<U, Allocate, Free>;
    };
    BlockAllocator() = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U, Allocate, Free>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }

    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const BlockAllocator<U, Allocate, Free>&) const noexcept {
        return true;
    }
};

// Pixels left as they come: their users write them whole.
using PixelBytes = std::vector<std::uint8_t, BlockAllocator<std::uint8_t, detail::allocatePixels, detail::freePixels>>;
// Bytes that read zero until written.
using ClearBytes = std::vector<std::uint8_t, BlockAllocator<std::uint8_t, detail::allocateClear, detail::freeClear>>;

}  // namespace plat
