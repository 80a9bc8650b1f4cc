/*
 * Fills the fixed-size buffers of the runtime error texts, so reporting exhausted memory allocates
 * nothing: the byte count goes into the allocation message, the current exception is rethrown to
 * pick its text by type, and the box text joins heads, code and message.
 */
#include "hotspot/runtime_error_text.h"

#include "hotspot/memory_exhausted.h"
#include "hotspot/texts.h"

#include <exception>

namespace wavoro {

AllocationFailureMessage::AllocationFailureMessage(std::size_t requestedBytes) noexcept {
    // The text before %d, then the count, then the text after it; the two characters of %d
    // themselves are dropped.
    const std::size_t slot = allocationFailedMessage.find("%d");
    text_.append(allocationFailedMessage.substr(0, slot));
    text_.appendNumber(requestedBytes);
    text_.append(allocationFailedMessage.substr(slot + 2));
}

CurrentExceptionMessage::CurrentExceptionMessage() noexcept {
    try {
        // Rethrowing the exception being handled lets the clauses below choose its message by
        // type, the most specific first.
        throw;
    } catch (const MemoryExhausted& exhausted) {
        text_.append(AllocationFailureMessage(exhausted.requestedBytes()).text());
    } catch (const std::exception& exception) {
        text_.append(unhandledExceptionMessage);
        text_.append(exception.what());
    } catch (...) {
        text_.append(unhandledExceptionMessage);
        text_.append("?");
    }
}

RuntimeErrorText::RuntimeErrorText(int code, std::string_view message) noexcept {
    text_.append(runtimeErrorHead);
    text_.append(doubleLineBreak);
    // A code of 0 leaves the code line out.
    if (code != 0) {
        text_.append(runtimeErrorCodeHead);
        text_.appendNumber(code);
        text_.append(doubleLineBreak);
    }
    text_.append(runtimeErrorMessageHead);
    // Two bytes stay free, so the closing CR LF always fits even when a long message is cut.
    text_.append(message, lineBreak.size());
    text_.append(lineBreak);
}

} // namespace wavoro
