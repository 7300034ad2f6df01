#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "install/FileTransaction.h"
#include "platform/Clock.h"

namespace mirel {

// In the transaction: makes d (the add-on's folder, without a trailing
// backslash) with its SCENERY and TEXTURE folders, stages the install's
// seven lists and the season's textures with the progress in the caption
// and on the bar, stages the simulator's scenery\munich.bgl patched, and
// then puts every staged file in place. The simulator's PILOTS, VIDEOS, ADV
// and ADV\WAV folders must exist. A failed step leaves as a Failure that
// names it, and Cancel as CopyCancelled; the caller takes the transaction
// back.
void InstallFiles(SharedState& state, MainView& view, FileTransaction& transaction, const std::string& d,
                  int16_t season);

// The install command, on the day given (the local date when it is
// clicked). Refuses without a simulator (and ends the program), without the
// simulator's library file or with a read-only one, or with the free-space warning shown;
// otherwise asks, and on Yes installs the files with that day's season,
// registers the add-on's area in the library, records the installation and
// its uninstall entry in the registry and reports. All of it or nothing: a
// failure at any step (a registry value that cannot be written included)
// takes every change back and leaves as a Failure naming the step; Cancel
// takes every change back and goes on as after a No. Every case but a
// refusal ends with refresh, the main window's refresh. The library and
// the registry are touched only after every file is in place.
void RunInstallCommand(SharedState& state, MainView& view, const CalendarDate& today,
                       const std::function<void()>& refresh);

}  // namespace mirel
