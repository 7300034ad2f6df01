#include "app/UninstallPhases.h"

#include "app/CommandLine.h"
#include "common/ExitCodes.h"
#include "common/Failure.h"
#include "common/Paths.h"
#include "i18n/Languages.h"
#include "install/RemoveByRecord.h"
#include "platform/FileSystem.h"
#include "platform/HandOver.h"
#include "platform/Listing.h"
#include "platform/Process.h"
#include "platform/ProtectedFolder.h"

namespace mirel {
namespace {

constexpr const char* kLauncher = "mrlaunch.exe";

bool IsUninstall(const SharedState& state) { return SwitchPosition(state.CommandLine, "/UNINSTALL") != 0; }

std::vector<std::string> LanguageFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const char* code : kLanguageCodes) {
    const std::string name = std::string("mrlaunch.") + code;
    if (IsPlainFile(JoinPath(folder, name))) names.push_back(name);
  }
  return names;
}

void CopyInto(const std::string& from, const std::string& to, const std::string& name) {
  CopyBuffer buffer;
  const CopiedFile copied = CopyToTemporaryBeside(JoinPath(from, name), JoinPath(to, name), buffer,
                                                  [](const std::string&) {}, [](uint64_t) {});
  RenameFile(copied.temporary, JoinPath(to, name));
}

FirstPhase& First() {
  static FirstPhase first;
  return first;
}

}  // namespace

bool RunFirstPartOfUninstall(const SharedState& state, int& exitCode) {
  const std::string self = ThisProgramPath();
  if (!IsUninstall(state) || !SamePath(ParentFolder(self), state.ProgramPlace)) return false;
  const std::string folder = MakeProtectedTemporaryFolder();
  CopyInto(state.ProgramPlace, folder, kLauncher);
  for (const std::string& name : LanguageFiles(state.ProgramPlace)) CopyInto(state.ProgramPlace, folder, name);
  // The copy reads its language files from its own folder, as the kept
  // launcher reads them from the program's place.
  exitCode = RunSecondPhase(JoinPath(folder, kLauncher), "/UNINSTALL", "/INSTALLDIR" + WithTrailingBackslash(folder),
                            kExitFailed);
  return true;
}

bool TakeSecondPartOfUninstall(SharedState& state) {
  if (!First().Take(state.CommandLine)) return false;
  state.KeptLauncherRuns = true;
  // The place as the run found it, at the end: it is not known yet.
  AtProcessEnd([&state](unsigned code) {
    const std::string place = state.ProgramPlace;
    First().Report(static_cast<int>(code));
    const std::string self = ThisProgramPath();
    const std::string folder = ParentFolder(self);
    try {
      // Only a finished uninstall removes the launcher: after a stop the
      // list of installed programs still starts it for the second try.
      if (code == static_cast<unsigned>(kExitDone) && !place.empty()) RemoveProgramPlace(place, false);
      for (const std::string& name : LanguageFiles(folder)) DeleteOneFile(JoinPath(folder, name));
      DeleteAtNextStart(self);
      DeleteAtNextStart(folder);
    } catch (const Failure&) {
      // The uninstall has been reported already; what is left here is
      // only the program's own copy, which the next start of the system
      // or of the launcher does not need.
    }
    return code;
  });
  return true;
}

}  // namespace mirel
