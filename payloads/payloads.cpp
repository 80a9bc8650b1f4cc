#include "payloads/payloads.h"

#include "payloads/carried_files.h"
#include "payloads/icon_group.h"

#include <windows.h>

namespace wavoro::payloads {

// In the order in which the program stores them.
const EmbeddedBlob skinEngineBlob{carriedSkinEngine};
const char skinEnginePath[] = "C:\\Windows\\jedata.dll";
const EmbeddedBlob skinFileBlob{carriedSkinFile};
const char skinFilePath[] = "C:\\Windows\\win8.she";
const char emptyText[] = "";

namespace {

const char iconGroupName[] = "DEFAULT_ICON";

std::span<const unsigned char> resourceBytes(HRSRC resource) {
    if (resource == nullptr) {
        return {};
    }
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    return {static_cast<const unsigned char*>(bytes), SizeofResource(nullptr, resource)};
}

} // namespace

std::span<const unsigned char> bannerPicture() {
    return {carriedBannerPicture, carriedBannerPictureEnd};
}

// The window's icon and the program file's icon are the same twelve images, carried once.
std::vector<form::IconImage> windowIcon() {
    const auto group = resourceBytes(FindResourceA(nullptr, iconGroupName, RT_GROUP_ICON));
    return iconGroupImages(group, [](std::uint16_t id) {
        return resourceBytes(FindResourceA(nullptr, MAKEINTRESOURCEA(id), RT_ICON));
    });
}

} // namespace wavoro::payloads
