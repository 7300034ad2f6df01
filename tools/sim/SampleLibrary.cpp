/*
 * Turns the scenery library on disk into a list of areas, or into one sentence saying why there is
 * none, and saves such a list as text. ReadLibrary asks the launcher's code for the path and the
 * add-on's title, loads the whole file, then parses it. Each failure on that path fills Problem
 * and returns before an area is added, so AreaListText tests Problem first.
 */
#include "SampleLibrary.h"

#include <windows.h>

#include <exception>

#include "commands/SharedState.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"

namespace sample {
namespace {

// The whole file, whatever its length: a file too long for a library is
// for the launcher's reader to refuse, with its own words.
bool ReadBytes(const std::string& path, std::string& bytes, DWORD& error) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return false;
  }
  bytes.clear();
  char buffer[65536];
  DWORD got = 0;
  bool ok = true;
  // ReadFile succeeds with zero bytes at the end of the file, so ok stays true there and turns
  // false only on an error. A 70,000-byte file takes reads of 65,536, 4,464 and 0.
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
    bytes.append(buffer, got);
  }
  // Fetched before CloseHandle, which may overwrite the thread's last error.
  if (!ok) error = GetLastError();
  CloseHandle(file);
  return ok;
}

}  // namespace

Library ReadLibrary(const std::string& simulatorFolder) {
  // The launcher's own place and title for the add-on's entry, so that the
  // two cannot drift apart.
  mirel::SharedState state;
  // Must be set before the call below, whose results are read from the same state.
  state.SimDir = simulatorFolder;
  mirel::PrepareLibraryEntry(state);

  Library library;
  library.Path = state.WorldVisPath;
  library.AddOnTitle = state.NewLibraryEntry.Title;

  DWORD attributes = GetFileAttributesA(library.Path.c_str());
  // A folder of that name, or a path whose attributes cannot be queried, is also reported as
  // missing.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    library.Problem = "There is no scenery library: " + library.Path + " is missing.";
    return library;
  }
  std::string bytes;
  DWORD error = 0;
  if (!ReadBytes(library.Path, bytes, error)) {
    library.Problem = "The scenery library " + library.Path + " cannot be read (Windows error " +
                      std::to_string(error) + ").";
    return library;
  }
  mirel::LibraryImage image;
  try {
    image = mirel::ParseSceneryLibrary(bytes);
  } catch (const std::exception& failure) {
    library.Problem = "The scenery library " + library.Path + " cannot be read: " + failure.what();
    return library;
  }
  for (int i = 0; i < image.EntryCount; ++i) {
    const mirel::LibraryEntry& entry = image.Entries[i];
    Area area;
    area.Position = i + 1;
    // Any byte but 0 counts as in use, as the file gives no other meaning.
    area.On = entry.Active != 0;
    // The match is exact, case included; entries sharing the title are all marked.
    area.AddOn = entry.Title == library.AddOnTitle;
    area.Title = entry.Title;
    area.Path = entry.Path;
    library.Areas.push_back(area);
  }
  return library;
}

std::string AreaListText(const Library& library) {
  if (!library.Problem.empty()) return library.Problem + "\r\n";
  std::string text;
  for (const Area& area : library.Areas) {
    // The fifth field and its tab appear only on a marked area; other lines end after the path.
    text += std::to_string(area.Position) + "\t" + (area.On ? "on" : "off") + "\t" + area.Title + "\t" +
            area.Path + (area.AddOn ? "\tadd-on" : "") + "\r\n";
  }
  return text;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  // CREATE_ALWAYS empties an existing file on opening, before anything is written.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0 &&
            written == text.size();
  // CloseHandle stands first so that it runs even when the write failed.
  return CloseHandle(file) != 0 && ok;
}

}  // namespace sample
