#pragma once
// Every registry key and value name the program uses. Their spelling must
// not change: installs made by earlier releases, the system's list of
// installed programs and the simulator's own setup use exactly these names.
// All keys lie below HKEY_LOCAL_MACHINE.

namespace mirel::registry {

constexpr const char* kProductKey = "SOFTWARE\\Brem\\Scenery Mirel";
constexpr const char* kInstalledTo = "InstalledTo";
constexpr const char* kFs6InstalledTo = "Fs6InstalledTo";
constexpr const char* kSeason = "Season";
constexpr const char* kDate = "Date";
constexpr const char* kVersion = "Version";
constexpr const char* kInstalledFrom = "InstalledFrom";
constexpr const char* kLanguage = "Language";

constexpr const char* kVersionText = "V1.00";

constexpr const char* kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Scenery Mirel";
constexpr const char* kDisplayName = "DisplayName";
constexpr const char* kUninstallString = "UninstallString";
constexpr const char* kDisplayNameText = "Scenery Mirel";
constexpr const char* kDisplayVersion = "DisplayVersion";
constexpr const char* kDisplayVersionText = "1.00";
constexpr const char* kPublisher = "Publisher";
constexpr const char* kPublisherText = "Brem";  // the key the product is filed under
constexpr const char* kInstallLocation = "InstallLocation";
constexpr const char* kDisplayIcon = "DisplayIcon";  // the program on the disc
// Numbers (REG_DWORD), as the list of installed programs reads them.
constexpr const char* kEstimatedSize = "EstimatedSize";  // KiB
constexpr const char* kNoModify = "NoModify";
constexpr const char* kNoRepair = "NoRepair";

// Written by the simulator's own setup; the program only reads it.
constexpr const char* kSimulatorKey = "SOFTWARE\\Microsoft\\Games\\Flight Simulator\\6.0";
constexpr const char* kSimulatorInstalledTo = "InstalledTo";

}  // namespace mirel::registry
