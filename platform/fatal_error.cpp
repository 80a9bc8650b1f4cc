#include "platform/fatal_error.h"

namespace wavoro {

namespace {

// One per process, like the error it stands for; one thread uses them.
bool ending = false;
bool boxOpen = false;

} // namespace

bool endingWithRuntimeError() noexcept {
    return ending;
}

bool beginRuntimeError() noexcept {
    const bool first = !ending;
    ending = true;
    return first;
}

bool runtimeErrorBoxOpen() noexcept {
    return boxOpen;
}

void setRuntimeErrorBoxOpen(bool open) noexcept {
    boxOpen = open;
}

} // namespace wavoro
