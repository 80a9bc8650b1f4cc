// What the program file carries, read back inside a Windows program that is built with the
// same resources: the window's icon is the icon group's images, in the program's own file, and
// made up into an icon file they are the committed one,
// the banner is the committed picture, and the two skin files are byte arrays of exactly the
// files built for this target.
#include "common/little_endian.h"
#include "payloads/payloads.h"
#include "window/form_layout.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

using wavoro::test::readFile;

Bytes bytesOf(const auto& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::uint32_t dimensionCount(const wavoro::EmbeddedBlob& blob) {
    return wavoro::readU32(blob.raw);
}

// Equal bytes; on a difference only the sizes are told.
void expectSameBytes(const Bytes& carried, const Bytes& file, const char* what) {
    EXPECT_TRUE(carried == file) << what << ": carried" << carried.size() << "bytes, file"
                                 << file.size();
}

// The twelve images are those of the committed icon file, byte for byte and in order, and lie in
// the program's mapped file, not in a copy.
TEST(Payloads, WindowIconIsTheIconGroupsImagesWhereTheyLie) {
    const Bytes file = readFile(WAVORO_ICON_FILE);
    ASSERT_EQ(file.size(), std::size_t{363566});
    const auto images = wavoro::payloads::windowIcon();
    expectSameBytes(bytesOf(wavoro::form::iconFile(images)), file, "icon");

    const auto fileImages = wavoro::form::iconImages(file);
    ASSERT_EQ(images.size(), std::size_t{12});
    ASSERT_EQ(fileImages.size(), std::size_t{12});
    const auto* module = reinterpret_cast<const unsigned char*>(GetModuleHandleA(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        module + reinterpret_cast<const IMAGE_DOS_HEADER*>(module)->e_lfanew);
    const unsigned char* moduleEnd = module + headers->OptionalHeader.SizeOfImage;
    for (std::size_t i = 0; i < images.size(); ++i) {
        expectSameBytes(bytesOf(images[i].bytes), bytesOf(fileImages[i].bytes), "icon image");
        EXPECT_EQ(images[i].width, fileImages[i].width) << "image " << i + 1;
        EXPECT_EQ(images[i].colours, fileImages[i].colours) << "image " << i + 1;
        EXPECT_TRUE(images[i].bytes.data() >= module &&
                    images[i].bytes.data() + images[i].bytes.size() <= moduleEnd)
            << "image " << i + 1 << " outside the program's file";
    }
}

TEST(Payloads, BannerIsTheCommittedPicture) {
    const Bytes file = readFile(WAVORO_BANNER_FILE);
    ASSERT_FALSE(file.empty());
    expectSameBytes(bytesOf(wavoro::payloads::bannerPicture()), file, "banner");
}

TEST(Payloads, SkinFilesAreByteArraysOfTheBuiltFiles) {
    struct Case {
        const char* what;
        const wavoro::EmbeddedBlob& blob;
        const char* file;
    };
    const Case cases[] = {
        {"skin engine", wavoro::payloads::skinEngineBlob, WAVORO_SKIN_ENGINE_FILE},
        {"skin file", wavoro::payloads::skinFileBlob, WAVORO_SKIN_FILE},
    };
    for (const Case& c : cases) {
        const Bytes file = readFile(c.file);
        ASSERT_FALSE(file.empty()) << c.what;
        EXPECT_EQ(dimensionCount(c.blob), std::uint32_t{1}) << c.what;
        EXPECT_EQ(static_cast<std::size_t>(c.blob.length()), file.size()) << c.what;
        expectSameBytes(bytesOf(c.blob.bytes()), file, c.what);
    }
}

} // namespace

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
