#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "platform/Clock.h"

namespace mirel {

// Makes d (the add-on's folder, without a trailing backslash) with its
// SCENERY and TEXTURE folders, copies the install's seven lists and the
// season's textures with the progress in the caption, and patches the
// simulator's scenery\munich.bgl from SimDir made current, going back to
// SourceDir afterwards. The simulator's PILOTS, VIDEOS, ADV and ADV\WAV
// folders must exist. Nothing is caught: a failed step leaves as a
// Failure, with the files before it copied.
void InstallFiles(SharedState& state, MainView& view, const std::string& d, int16_t season);

// The install command, on the day given (the local date when it is
// clicked). Refuses without a simulator (and ends the program), without the
// simulator's library file or with a read-only one, or with the free-space warning shown;
// otherwise asks, and on Yes installs the files with that day's season,
// registers the add-on's area in the library, records the installation and
// its uninstall entry in the registry and reports. A registry value that
// cannot be written is a Failure, not a report of success. Every case but a
// refusal ends with refresh, the main window's refresh. The library and
// the registry are touched only after every file is copied and the patch
// applied.
void RunInstallCommand(SharedState& state, MainView& view, const CalendarDate& today,
                       const std::function<void()>& refresh);

}  // namespace mirel
