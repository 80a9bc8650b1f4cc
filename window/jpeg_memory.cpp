// libjpeg's system interface (jmemsys.h), as its own memory manager calls it, over the heap of
// the decoding (jpeg_memory.h). Memory that cannot be had is a null block, which libjpeg reports
// as its error; there is no backing store.
#include "window/jpeg_memory.h"

#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace wavoro {

DecodingHeap::DecodingHeap() : heap_(HeapCreate(HEAP_NO_SERIALIZE, 0, 0)) {}

DecodingHeap::~DecodingHeap() {
    if (heap_ != nullptr) {
        HeapDestroy(heap_);
    }
}

} // namespace wavoro

namespace {

HANDLE heapOf(j_common_ptr cinfo) {
    return cinfo->client_data != nullptr ? static_cast<HANDLE>(cinfo->client_data)
                                         : GetProcessHeap();
}

} // namespace

struct backing_store_struct;

extern "C" {

void* jpeg_get_small(j_common_ptr cinfo, std::size_t size) {
    return HeapAlloc(heapOf(cinfo), 0, size);
}

void jpeg_free_small(j_common_ptr cinfo, void* object, std::size_t /*size*/) {
    HeapFree(heapOf(cinfo), 0, object);
}

void* jpeg_get_large(j_common_ptr cinfo, std::size_t size) {
    return HeapAlloc(heapOf(cinfo), 0, size);
}

void jpeg_free_large(j_common_ptr cinfo, void* object, std::size_t /*size*/) {
    HeapFree(heapOf(cinfo), 0, object);
}

// All that is asked for, as libjpeg's own answer has it, unless a limit was set.
std::size_t jpeg_mem_available(j_common_ptr cinfo, std::size_t /*minimum*/, std::size_t maximum,
                               std::size_t allocated) {
    const auto limit = static_cast<std::size_t>(cinfo->mem->max_memory_to_use);
    if (limit == 0) {
        return maximum;
    }
    return limit > allocated ? limit - allocated : 0;
}

void jpeg_open_backing_store(j_common_ptr cinfo, backing_store_struct* /*info*/, long /*total*/) {
    ERREXIT(cinfo, JERR_NO_BACKING_STORE);
}

long jpeg_mem_init(j_common_ptr /*cinfo*/) {
    return 0;
}

void jpeg_mem_term(j_common_ptr /*cinfo*/) {}

} // extern "C"
