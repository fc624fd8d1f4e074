#include "allocator_options.hpp"

#include <malloc.h>

namespace zemlitra {

namespace {

// Blocks of this size and more (print page rasters and their compression
// buffers) are mapped on their own and go back to the system when freed;
// otherwise each thread's heap of a batch run would keep the largest it has
// seen.
constexpr int kOwnMappingBytes = 16 << 20;
// Free memory at the top of a heap is given back to the system only beyond
// this much (a thread's heap holds at most 64 MiB), so that the pictures of
// the next row or frame are not faulted in again; the default, 128 KiB, gave
// back nearly every picture.
constexpr int kKeptFreeBytes = 64 << 20;

}  // namespace

void set_allocator_options() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace zemlitra
