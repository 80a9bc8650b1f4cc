#include "platform/fatal_error.h"

namespace wavoro {

namespace {

// One per process, like the error it stands for; one thread uses it.
bool ending = false;

} // namespace

bool endingWithRuntimeError() noexcept {
    return ending;
}

bool beginRuntimeError() noexcept {
    const bool first = !ending;
    ending = true;
    return first;
}

} // namespace wavoro
