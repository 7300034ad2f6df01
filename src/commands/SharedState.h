#pragma once
// The state that the main window and the commands share for a run. One
// instance lives in the program; tests make their own.
#include <array>
#include <cstdint>
#include <string>

#include "i18n/Languages.h"
#include "install/FileLists.h"
#include "library/LibraryImage.h"

namespace mirel {

struct SharedState {
  std::string CommandLine;  // the arguments after the program's own name

  std::string SourceDir;   // always with a trailing backslash
  std::string SimDir;      // without one
  std::string InstallDir;  // without one
  std::string WorldVisPath;
  // The program's own place, where the record of what it did is kept
  // (ProgramPlace; a scratch folder in tests).
  std::string ProgramPlace;
  // The uninstall runs from a copy of the launcher kept in ProgramPlace,
  // which is still running: its file is removed once it has ended.
  bool KeptLauncherRuns = false;

  int16_t InstallDirSwitch = 0;
  bool IsInstalled = false;
  bool LanguageAsked = false;
  int16_t SelectedSeason = 0;
  // The season recorded in the registry as in force (0 for none): what the
  // season screen was built with, and each finished season switch.
  int16_t RecordedSeason = 0;
  std::string SeasonText;
  std::array<std::string, 5> SeasonNames{};  // by season number 1..4; [0] unused

  Languages Lang;
  FileLists Files;
  LibraryImage SceneryLibrary;
  LibraryEntry NewLibraryEntry;
};

// WorldVisPath and NewLibraryEntry for the SimDir and InstallDir of now.
void PrepareLibraryEntry(SharedState& state);

}  // namespace mirel
