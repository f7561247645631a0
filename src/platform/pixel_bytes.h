// Buffers of pixels: decoded pictures, texture pages. Their users write them whole, so a
// resize leaves new bytes as they come (no zeroing pass, which on a fresh picture faults
// every page in once more); and a large one asks the kernel for huge pages, so that
// writing it in faults 2 MiB at a time rather than 4 KiB. On this kind of machine page
// faults were half of what decoding the start-up's pictures cost.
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
}  // namespace detail

template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(detail::allocatePixels(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::freePixels(p, n * sizeof(T)); }

    // Default-initialised: left as it comes.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

using PixelBytes = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

}  // namespace plat
