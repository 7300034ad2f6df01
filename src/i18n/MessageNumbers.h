#pragma once
// Every message by its name. The numbers are the language files' own: a
// file's line "27 ..." is message UninstallTitle. Numbers 1 to 32 are the
// launcher's first texts; from 33 on, the texts that later releases added,
// each with a built-in English text (BuiltInText) for a disc whose
// language files lack it. The blocks below are kept apart by the part of
// the program that shows them.

namespace mirel::msg {

constexpr int CreditsCaption = 1;
constexpr int NoSimulatorTitle = 4;
constexpr int NoSimulator = 5;  // also before the simulator's folder: no library there
constexpr int StandingCaption = 6;
constexpr int SpringName = 7;
constexpr int SummerName = 8;
constexpr int FallName = 9;
constexpr int WinterName = 10;
constexpr int NoRoom = 12;
constexpr int NoRoomAdvice = 13;
constexpr int InstallTitle = 14;
constexpr int InstallQuestion = 15;
constexpr int InstallQuestionSize = 16;
constexpr int Installed = 17;
constexpr int InstalledSeason = 18;
constexpr int NoSimulatorToInstallInto = 19;
constexpr int ChooseInstallFolder = 20;
constexpr int NoSpaceCaption = 21;
constexpr int SeasonCaption = 22;
constexpr int SeasonTitle = 24;
constexpr int SeasonQuestion = 25;
constexpr int SeasonSwitched = 26;
constexpr int Uninstall = 27;  // the trash image's caption, the uninstall's title and question
constexpr int Launch = 28;
constexpr int CreditsHover = 29;
constexpr int InstallHover = 30;
constexpr int Copying = 31;
constexpr int Uninstalled = 32;

// The first number with a built-in English text.
constexpr int kFirstAdded = 33;

// 33 to 47: the windows, the screens' areas, screen readers, one launcher
// at a time.
constexpr int DriveListName = 33;   // the chooser's drive list, as a screen reader names it
constexpr int FolderListName = 34;  // the chooser's folder list, likewise
constexpr int ChooserOk = 35;       // the chooser's buttons; "&" marks the access key
constexpr int ChooserCancel = 36;
constexpr int DriveNotReady = 37;          // %1 the drive
constexpr int DriveUnreadable = 38;        // %1 the drive, %2 the failure's number
constexpr int PressAction = 39;            // an area's default action, for screen readers
constexpr int InstallDescription = 40;     // %1 InstallDir
constexpr int UninstallDescription = 41;   // %1 InstallDir
constexpr int LaunchDescription = 42;      // %1 SimDir
constexpr int SeasonDescription = 43;
constexpr int LauncherRunningUninstall = 44;  // the uninstall started while a launcher runs
constexpr int NoLanguageFile = 46;         // %1 the folder; shown before any language can be
constexpr int ChooseSimulatorFolder = 47;  // the chooser's caption when the simulator is looked for

// 48 to 59: the progress of a long copy and its Cancel.
constexpr int ProgressCancel = 48;       // the panel's button
constexpr int StopInstallQuestion = 49;  // asked at Cancel
constexpr int StopSeasonQuestion = 50;
constexpr int InstallStopped = 51;  // after Yes and the take-back
constexpr int SeasonStopped = 52;
constexpr int DoneOfTotal = 53;  // "%1 of %2 MB"
constexpr int SecondsLeft = 54;  // "About %1 seconds left"
constexpr int OneMinuteLeft = 55;
constexpr int MinutesLeft = 56;          // "About %1 minutes left"
constexpr int InstallProgressName = 57;  // the panel's name for screen readers
constexpr int SeasonProgressName = 58;

// 60 to 100: the install, the season switch, the uninstall and the record
// of what they did.
constexpr int DiscGoneAfterInstall = 60;  // %1: the disc's folder

constexpr int ReadOnlyLibrary = 63;
constexpr int FileInUse = 64;
constexpr int FileLocked = 65;
constexpr int NoLinks = 66;
constexpr int KeptNameTooLong = 67;
constexpr int NotOnADrive = 68;
constexpr int InstalledElsewhere = 69;
constexpr int InstallTakenBack = 70;
constexpr int SeasonTakenBack = 71;
constexpr int NotAllTakenBack = 72;
constexpr int CloseAndRestart = 73;
constexpr int LeftChanged = 74;
constexpr int LeftKeptAside = 75;
constexpr int RecordRefused = 76;
constexpr int StoppedInstallTakenBack = 77;
constexpr int StoppedSeasonTakenBack = 78;
constexpr int StoppedRunFinished = 79;
constexpr int StoppedUninstall = 80;
constexpr int DamagedJournal = 81;
constexpr int DamagedJournalDropped = 82;
constexpr int StuckJournal = 83;
constexpr int UninstallHeld = 84;
constexpr int CloseAndUninstallAgain = 85;
constexpr int UninstallKeptChanged = 86;
constexpr int UninstallKeptLink = 87;
constexpr int UninstallKeptFolderLink = 88;
constexpr int UninstallKeptHolds = 89;
constexpr int StaysPatched = 90;
constexpr int StaysOff = 91;
constexpr int MoreLeft = 92;
constexpr int UninstallRefused = 93;
constexpr int UninstallNeedsDisc = 94;
constexpr int MissingAddOnFolder = 95;
constexpr int UninstallAreaLeft = 96;
constexpr int UninstallFileInUse = 97;

}  // namespace mirel::msg
