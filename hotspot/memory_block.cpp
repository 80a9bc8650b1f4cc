// The program's answer to blockAllowed: every block may be asked for. Alone in its file, so that
// a test program that links its own answer never takes this one from the library.
#include "hotspot/memory_block.h"

namespace wavoro {

bool blockAllowed(std::size_t /*bytes*/) noexcept {
    return true;
}

} // namespace wavoro
