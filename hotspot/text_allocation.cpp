/*
 * Checks text lengths for overflow and allocates zero-filled texts, turning each way an allocation
 * can fail into MemoryExhausted.
 */
#include "hotspot/text_allocation.h"

#include "hotspot/memory_block.h"

#include <limits>
#include <stdexcept>

namespace wavoro {

std::size_t addTextLengths(std::size_t a, std::size_t b) {
    // Compares against max minus b, so the test itself cannot wrap.
    if (a > std::numeric_limits<std::size_t>::max() - b) {
        throw MemoryExhausted(std::numeric_limits<std::size_t>::max());
    }
    return a + b;
}

Text allocateText(std::size_t length) {
    // The block counts the terminating zero: length 10 asks for 11 bytes.
    const std::size_t blockSize = addTextLengths(length, 1);
    if (!blockAllowed(blockSize)) {
        throw MemoryExhausted(blockSize);
    }
    try {
        return Text(length, '\0');
    } catch (const std::bad_alloc&) {
        throw MemoryExhausted(blockSize);
    } catch (const std::length_error&) {
        throw MemoryExhausted(blockSize);
    }
}

} // namespace wavoro
