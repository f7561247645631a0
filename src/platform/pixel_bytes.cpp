#include "platform/pixel_bytes.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace plat::detail {
namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
// A clear block this large is mapped on its own.
constexpr std::size_t kMappedClear = std::size_t(256) << 10;

std::size_t mappedSize(std::size_t bytes) { return (bytes + kPage - 1) & ~(kPage - 1); }
}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    const std::size_t size = mappedSize(bytes);
    // Mapped a huge page larger, then trimmed to start on a boundary: a block of a few
    // huge pages gets them all, and only its tail is made of small ones.
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto at = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (at + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    if (start > at) ::munmap(mapped, start - at);
    const std::uintptr_t end = at + size + kHugePage;
    if (end > start + size) ::munmap(reinterpret_cast<void*>(start + size), end - (start + size));
    // Only a hint: where the kernel has no huge pages to give, the block works as it is.
    ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

void* allocateClear(std::size_t bytes) {
    if (bytes < kMappedClear) {
        void* block = std::calloc(bytes ? bytes : 1, 1);
        if (!block) throw std::bad_alloc();
        return block;
    }
    void* mapped = ::mmap(nullptr, mappedSize(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    return mapped;
}

void freeClear(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes < kMappedClear) std::free(block);
    else ::munmap(block, mappedSize(bytes));
}

void freePixels(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes < kHugePage) ::operator delete(block);
    else ::munmap(block, mappedSize(bytes));
}

}  // namespace plat::detail
