#include "commands/LibraryRegistration.h"

#include <cstdint>
#include <string>

#include "common/Paths.h"
#include "library/LibraryEntries.h"
#include "library/SceneryLibraryFile.h"

namespace mirel {
namespace {

// Only ASCII letters are lowered, so that the test does not depend on the
// user's locale (a Turkish one lowers "I" to a dotless i). Blanks around a
// title cannot change whether it contains the word, so none are trimmed.
bool TitleNamesMirel(const std::string& title) { return ContainsAsciiCaseless(title, "mirel"); }

// Other areas of the add-on's name, such as those of older releases, are
// switched off so that the simulator does not draw two of them. Position 1,
// where a new entry goes, is not looked at. The add-on's own entry is spared
// wherever it stands: a reinstall after other areas were put above it
// overwrites it in place, and switching it off there would leave the add-on
// installed but unseen.
void SwitchOffOtherMirelAreas(LibraryImage& library, int16_t ownPosition) {
  for (int position = 2; position <= library.EntryCount; ++position) {
    if (position == ownPosition) continue;
    LibraryEntry& entry = library.Entries[static_cast<size_t>(position - 1)];
    if (TitleNamesMirel(entry.Title)) entry.Active = 0;
  }
}

}  // namespace

bool AddAddOnArea(SharedState& state, MessagePort& port) {
  PrepareLibraryEntry(state);
  // A library that vanished since the install's check, or whose read was
  // passed over, is not in memory: writing would replace the simulator's
  // areas with whatever memory held.
  if (!AddLibraryEntry(state.SceneryLibrary, state.WorldVisPath, state.NewLibraryEntry, port)) return false;
  int16_t ownPosition = FindLibraryEntry(state.SceneryLibrary, state.NewLibraryEntry);
  SwitchOffOtherMirelAreas(state.SceneryLibrary, ownPosition);
  return true;
}

bool RemoveAddOnArea(SharedState& state, MessagePort& port) {
  if (IsLibraryLink(state.WorldVisPath)) return false;
  // Nothing is written unless the entry was read and taken out: without a
  // library the writer would make one from whatever memory held, and a
  // library without the entry (a second run after a failure) is left as
  // the simulator has it.
  if (!RemoveLibraryEntry(state.SceneryLibrary, state.WorldVisPath, state.NewLibraryEntry, port)) return true;
  WriteSceneryLibrary(state.SceneryLibrary, state.WorldVisPath, port);
  return true;
}

}  // namespace mirel
