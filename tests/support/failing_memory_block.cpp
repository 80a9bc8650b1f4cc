/*
 * Answers blockAllowed from one static plan: a size threshold, a countdown of blocks and an
 * optional file that must exist. The plan is read from the environment variable at the first
 * question, unless a test function has set it before then. Every test function marks the plan as
 * read, so a later question never reads the environment over it. Each question first counts down
 * the blocks, then compares the block's size with the threshold and checks the file.
 */
#include "tests/support/failing_memory_block.h"

#include "hotspot/memory_block.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace wavoro {

namespace {

// The maximum size means "no limit": a threshold of never refuses only a block of that size, and a
// count of never is not counted down.
constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

// The plan; plain values, read and written by one thread, that need no memory themselves.
struct Plan {
    bool read = false;
    std::size_t failFromBytes = never;
    std::size_t blocksLeft = never;
    // Holds a path of up to 259 characters and its terminator; a longer "file:" part is ignored.
    char file[260] = {};
};

Plan& plan() {
    static Plan p;
    return p;
}

// Non-digits give 0, so "from:x" makes every block fail.
std::size_t number(const char* digits) {
    return static_cast<std::size_t>(std::strtoull(digits, nullptr, 10));
}

void readPlanFromEnvironment(Plan& p) {
    p.read = true;
    const char* value = std::getenv(test::memoryPlanVariable);
    // Parts are split at ';', and any part with an unknown prefix is skipped. "file:" has matched
    // 5 characters, so length - 5 cannot underflow.
    for (const char* part = value; part != nullptr && *part != '\0';) {
        const char* end = std::strchr(part, ';');
        const std::size_t length =
            end != nullptr ? static_cast<std::size_t>(end - part) : std::strlen(part);
        if (std::strncmp(part, "from:", 5) == 0) {
            p.failFromBytes = number(part + 5);
        } else if (std::strncmp(part, "after:", 6) == 0) {
            p.blocksLeft = number(part + 6);
        } else if (std::strncmp(part, "file:", 5) == 0 && length - 5 < sizeof p.file) {
            std::memcpy(p.file, part + 5, length - 5);
            p.file[length - 5] = '\0';
        }
        part = end != nullptr ? end + 1 : nullptr;
    }
    // A file named alone means every block fails while the file exists.
    if (p.file[0] != '\0' && p.failFromBytes == never) {
        p.failFromBytes = 0;
    }
}

// Whether the file the plan names exists; true when it names none.
bool fileCondition(const Plan& p) {
#if defined(_WIN32)
    return p.file[0] == '\0' || GetFileAttributesA(p.file) != INVALID_FILE_ATTRIBUTES;
#else
    return p.file[0] == '\0';
#endif
}

bool fails(std::size_t size) {
    Plan& p = plan();
    if (!p.read) {
        readPlanFromEnvironment(p);
    }
    // Counting comes before the size test, so "after:2" lets two blocks through whatever their
    // size, and the third and every later block fail.
    if (p.blocksLeft != never) {
        if (p.blocksLeft == 0) {
            return true;
        }
        --p.blocksLeft;
    }
    return size >= p.failFromBytes && fileCondition(p);
}

} // namespace

bool blockAllowed(std::size_t bytes) noexcept {
    return !fails(bytes);
}

namespace test {

void failBlocksFrom(std::size_t bytes) noexcept {
    // Setting read here keeps the environment from replacing this plan at the next block.
    plan().read = true;
    plan().failFromBytes = bytes;
}

void failAfterBlocks(std::size_t count) noexcept {
    plan().read = true;
    plan().blocksLeft = count;
}

void stopFailing() noexcept {
    Plan& p = plan();
    p.read = true;
    p.failFromBytes = never;
    p.blocksLeft = never;
    p.file[0] = '\0';
}

// Saves only the threshold; the count and the file are left as they were.
ScopedBlockFailure::ScopedBlockFailure(std::size_t fromBytes) noexcept
    : previous_(plan().failFromBytes) {
    failBlocksFrom(fromBytes);
}

ScopedBlockFailure::~ScopedBlockFailure() {
    failBlocksFrom(previous_);
}

} // namespace test

} // namespace wavoro
