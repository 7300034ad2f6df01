#pragma once
// The places in the simulator's folder that the program relies on, each
// below SimDir after a backslash.

namespace mirel::simulator {

constexpr const char* kSceneryLibrary = "scenery\\world.vis";
constexpr const char* kPatchTarget = "scenery\\munich.bgl";
constexpr const char* kPilots = "PILOTS";
constexpr const char* kVideos = "VIDEOS";
constexpr const char* kAdventures = "ADV";
constexpr const char* kAdventureSounds = "ADV\\WAV";
constexpr const char* kAddOnFolder = "Mirel";  // the default InstallDir
constexpr const char* kExecutable = "fltsim95";

// The room the add-on needs on the install drive, in millions of bytes.
constexpr int kAddOnMegabytes = 65;

}  // namespace mirel::simulator
