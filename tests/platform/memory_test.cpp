// Exhausted memory, with the program's operator new over a heap that fails on demand: every
// failed allocation tells its size, the runtime error's texts are made without memory, and a
// click that runs out of memory on a long field ends the program with that size.
#include "hotspot/hotspot_controller.h"
#include "hotspot/memory_exhausted.h"
#include "hotspot/runtime_error_text.h"
#include "tests/hotspot/fakes.h"
#include "tests/support/failing_memory_block.h"
#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace wavoro {
namespace {

using test::gbk;

// Runs `allocate` with every block of `fromBytes` or more failing; the size it reports.
std::size_t failedSize(std::size_t fromBytes, const std::function<void()>& allocate) {
    std::size_t size = 0;
    test::failBlocksFrom(fromBytes);
    try {
        allocate();
    } catch (const MemoryExhausted& exhausted) {
        size = exhausted.requestedBytes();
    }
    test::stopFailing();
    return size;
}

struct alignas(64) Wide {
    char bytes[200];
};

// Keeps the compiler from leaving out an allocation whose block is never used.
void* volatile sink = nullptr;
template <class Pointer>
void use(const Pointer& pointer) {
    sink = pointer.get();
}

TEST(OperatorNew, FailureCarriesTheRequestedSize) {
    EXPECT_EQ(failedSize(1000, [] { use(std::make_unique<char[]>(1234)); }), 1234u);
    EXPECT_EQ(failedSize(1000, [] { std::string text(4096, 'x'); }), 4097u);
    EXPECT_EQ(failedSize(1000, [] { std::vector<int> numbers(3000); }), 12000u);
    EXPECT_EQ(failedSize(100, [] { use(std::make_unique<Wide>()); }), sizeof(Wide));
    EXPECT_EQ(failedSize(100, [] { use(std::make_unique<Wide[]>(3)); }), 3 * sizeof(Wide));
    // Below the size, allocations go on as usual.
    EXPECT_EQ(failedSize(1000, [] { std::string text(998, 'x'); }), 0u);
}

TEST(OperatorNew, NothrowFormsGiveNull) {
    test::failBlocksFrom(16);
    char* bytes = new (std::nothrow) char[64];
    Wide* wide = new (std::nothrow) Wide;
    test::stopFailing();
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(wide, nullptr);
    wide = new (std::nothrow) Wide;
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(Wide), 0u);
    delete wide;
}

// The texts of the runtime error need no memory: with every block failing they are made all
// the same.
TEST(RuntimeErrorReport, IsMadeWithoutMemory) {
    const std::string longMessage(5000, 'm');
    const std::string expectedAllocation = gbk(u8"分配 123456789 字节内存失败!");
    const std::string expectedCurrent = gbk(u8"分配 77 字节内存失败!");
    bool asExpected = false;
    test::failAfterBlocks(0);
    try {
        const RuntimeErrorText box(6, longMessage);
        const AllocationFailureMessage allocation(123456789);
        try {
            throw MemoryExhausted(77);
        } catch (...) {
            const CurrentExceptionMessage current;
            asExpected = box.text().size() > 2000 && box.text().ends_with("mm\r\n") &&
                         allocation.text() == expectedAllocation &&
                         current.text() == expectedCurrent;
        }
    } catch (...) {
        test::stopFailing();
        FAIL() << "making the report asked for memory";
    }
    test::stopFailing();
    EXPECT_TRUE(asExpected);
}

// Memory that runs out while the controller is made, at start-up, is reported like any other
// exhausted memory there: the making fails with the size, and the process does not end on the spot.
TEST(RuntimeErrorReport, ControllerMadeWithoutMemory) {
    test::CallLog log;
    test::FakeView view(log);
    test::RecordingPlatform platform(log);
    std::size_t size = 0;
    test::failAfterBlocks(0);
    try {
        const HotspotController controller(view, platform);
    } catch (const MemoryExhausted& exhausted) {
        size = exhausted.requestedBytes();
    }
    test::stopFailing();
    EXPECT_GT(size, 0u);
}

// A click whose field is too long for the memory left: the copy of the field's text fails, and
// the runtime error names its size.
TEST(RuntimeErrorReport, LongFieldInAClick) {
    test::Rig rig;
    rig.view.type(HotspotControl::nameEdit, std::string(100000, 'n'));
    rig.view.type(HotspotControl::passwordEdit, "12345678");
    test::failBlocksFrom(50000);
    std::string message;
    try {
        rig.controller.onCreateButtonClick();
    } catch (const test::ProcessEnded& ended) {
        message = ended.message;
    }
    test::stopFailing();
    EXPECT_EQ(message, gbk(u8"分配 100001 字节内存失败!"));
    EXPECT_TRUE(rig.platform.commands.empty());
}

} // namespace
} // namespace wavoro
