#include "service/storage/block_cache.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace tavorin::service::storage {

namespace {

/// Each block starts with its size class, so that a free knows where it goes; 16 bytes keep the rest aligned as
/// malloc's own blocks are.
struct alignas(16) Header {
    std::size_t capacity;
};

/// Blocks from this size on are kept for reuse: the C library serves them from its sorted bins, after merging
/// every small block freed meanwhile, which SQLite asks for whenever a page splits or merges.
constexpr std::size_t smallestKept = 1024;
/// Larger ones are rare (a whole page cache's bulk) and go straight to the C library.
constexpr std::size_t largestKept = std::size_t{1} << 17;
constexpr int classes = std::countr_zero(largestKept) - std::countr_zero(smallestKept) + 1;
/// Bytes kept per class and thread: a savepoint's journal of the pages it changed is a few dozen blocks of one
/// size, all freed together when it ends.
constexpr std::size_t keptBytes = std::size_t{1} << 18;
constexpr int mostKept = static_cast<int>(keptBytes / smallestKept);

struct Shelf {
    std::array<std::array<Header*, mostKept>, classes> blocks{};
    std::array<int, classes> counts{};
    ~Shelf();
};

/// Set once a thread's shelf is gone, so that memory freed later on that thread goes back to the C library.
thread_local bool shelfGone = false;
thread_local Shelf shelf;

Shelf::~Shelf()
{
    shelfGone = true;
    for (int c = 0; c < classes; ++c)
        for (int i = 0; i < counts[static_cast<std::size_t>(c)]; ++i)
            std::free(blocks[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
}

/// The class of a kept size, and the capacity it stands for.
int ClassOf(std::size_t size)
{
    return std::countr_zero(std::bit_ceil(size)) - std::countr_zero(smallestKept);
}

std::size_t Capacity(std::size_t size)
{
    if (size >= smallestKept && size <= largestKept)
        return std::bit_ceil(size);
    return (size + 15) / 16 * 16;
}

void* Allocate(int requested)
{
    if (requested <= 0)
        return nullptr;
    const std::size_t capacity = Capacity(static_cast<std::size_t>(requested));
    Header* block = nullptr;
    if (capacity >= smallestKept && capacity <= largestKept && !shelfGone) {
        const auto c = static_cast<std::size_t>(ClassOf(capacity));
        if (shelf.counts[c] > 0)
            block = shelf.blocks[c][static_cast<std::size_t>(--shelf.counts[c])];
    }
    if (block == nullptr) {
        block = static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
        if (block == nullptr)
            return nullptr;
        block->capacity = capacity;
    }
    return block + 1;
}

void Free(void* memory)
{
    if (memory == nullptr)
        return;
    Header* block = static_cast<Header*>(memory) - 1;
    const std::size_t capacity = block->capacity;
    if (capacity >= smallestKept && capacity <= largestKept && !shelfGone) {
        const auto c = static_cast<std::size_t>(ClassOf(capacity));
        if (static_cast<std::size_t>(shelf.counts[c]) * capacity < keptBytes) {
            shelf.blocks[c][static_cast<std::size_t>(shelf.counts[c]++)] = block;
            return;
        }
    }
    std::free(block);
}

int Size(void* memory)
{
    return memory == nullptr ? 0 : static_cast<int>((static_cast<Header*>(memory) - 1)->capacity);
}

void* Reallocate(void* memory, int requested)
{
    if (memory == nullptr)
        return Allocate(requested);
    const auto old = static_cast<std::size_t>(Size(memory));
    if (requested > 0 && Capacity(static_cast<std::size_t>(requested)) == old)
        return memory;
    void* moved = Allocate(requested);
    if (moved == nullptr)
        return nullptr;
    std::memcpy(moved, memory, std::min(old, static_cast<std::size_t>(requested)));
    Free(memory);
    return moved;
}

int Roundup(int size)
{
    return static_cast<int>(Capacity(static_cast<std::size_t>(size)));
}

int Init(void*)
{
    return SQLITE_OK;
}

void Shutdown(void*) {}

} // namespace

bool InstallBlockCache()
{
    static const sqlite3_mem_methods methods{Allocate, Free, Reallocate, Size, Roundup, Init, Shutdown, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

} // namespace tavorin::service::storage
