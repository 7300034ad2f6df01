#pragma once
#include <string>

#include "common/MainView.h"

namespace mirel {

// Loads the background bitmap only when the file is there as a plain
// file; otherwise the picture stays as it was and nothing is shown.
void LoadPictureIfPresent(MainView& view, const std::string& path);

}  // namespace mirel
