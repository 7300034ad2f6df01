#pragma once
// What the program's exit code tells a script that started it: an install
// or an uninstall done, refused (or declined), or failed.

namespace mirel {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
// Refused before anything changed, or the user said No or Cancel.
constexpr int kExitRefused = 2;

}  // namespace mirel
