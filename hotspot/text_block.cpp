// The program's answer to textBlockAllowed: every text block may be asked for. Alone in its file,
// so that a test program that links its own answer never takes this one from the library.
#include "hotspot/text_block.h"

namespace wavoro {

bool textBlockAllowed(std::size_t /*bytes*/) noexcept {
    return true;
}

} // namespace wavoro
