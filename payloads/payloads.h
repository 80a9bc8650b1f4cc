// The data the program carries in its own file: the skin engine and skin file written out at
// start, their paths, the banner picture and the window icon.
#pragma once

#include "hotspot/embedded_blob.h"
#include "hotspot/types.h"
#include "window/form_values.h"

#include <span>
#include <vector>

namespace wavoro::payloads {

extern const EmbeddedBlob skinEngineBlob; // jedata.dll built for the same target
extern const char skinEnginePath[];       // "C:\Windows\jedata.dll"
extern const EmbeddedBlob skinFileBlob;   // win8.she
extern const char skinFilePath[];         // "C:\Windows\win8.she"
extern const char emptyText[];            // second argument of SkinH_AttachEx

// Picture property of bannerPicture: a progressive JPEG, 450 x 115.
std::span<const unsigned char> bannerPicture();
// Icon property of MainWindow: the twelve images of DEFAULT_ICON in the group's order, each
// with its group entry, pointing into the program's resources (mapped from its file, read-only,
// there for the life of the process): nothing of them is copied. Empty if the group is damaged.
std::vector<form::IconImage> windowIcon();

} // namespace wavoro::payloads
