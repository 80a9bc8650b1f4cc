// Where libjpeg takes its working memory while the banner is decoded: a heap of its own, made
// for the decoding and destroyed after it, so that what libjpeg frees at its end (for a
// progressive picture a buffer of the whole image) goes back to the system instead of staying
// with the program's heap. libjpeg asks for its memory through the functions of its system
// interface (jmemsys.h), which jpeg_memory.cpp defines in place of the library's own (malloc
// and free). They take the heap that the decoder's client data names, or the process heap.
#pragma once

#include <windows.h>

namespace wavoro {

// Not serialised: only the thread that decodes uses it. None when it cannot be made; the
// decoding then takes the process heap.
class DecodingHeap {
public:
    // Out of line, in jpeg_memory.cpp: the decoder that makes one brings that file's functions
    // into the program, before the library's own could be.
    DecodingHeap();
    ~DecodingHeap();
    DecodingHeap(const DecodingHeap&) = delete;
    DecodingHeap& operator=(const DecodingHeap&) = delete;

    // For the decoder's client_data, which libjpeg keeps through jpeg_create_decompress.
    [[nodiscard]] void* clientData() const { return heap_; }

private:
    HANDLE heap_;
};

} // namespace wavoro
