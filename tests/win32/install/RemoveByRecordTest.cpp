#include "install/RemoveByRecord.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Handles.h"
#include "SumOf.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::SumOf;
using testing::TempFolder;
using Paths = std::vector<std::string>;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Far more files than the removal looks at at once, each in one of the
// states a user's machine can leave it in; the removal's report and what
// it deletes must be the same for each file whichever thread took it.
TEST(RemoveByRecord, EachOfManyFilesIsDeletedOrNamedByItsOwnState) {
  TempFolder sim;
  TempFolder place;
  const std::string addOn = sim / "Mirel";
  sim.MakeFolder("Mirel\\SCENERY");
  enum State { Own, ReadOnlyOwn, Changed, SameSizeChanged, Gone, HeldElsewhere };
  std::vector<Record> records;
  Record head;
  head.kind = RecordKind::Installed;
  head.path = sim.Path();
  head.aside = addOn;
  records.push_back(head);
  std::vector<std::pair<std::string, State>> files;
  for (int i = 0; i < 120; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Mirel\\SCENERY\\F%03d.BGL", i);
    const std::string bytes = "the add-on's file " + std::to_string(i) + std::string(i * 97, 'x');
    sim.WriteFile(name, bytes);
    Record placed;
    placed.kind = RecordKind::Placed;
    placed.path = sim / name;
    placed.size = bytes.size();
    placed.sum = SumOf(bytes);
    records.push_back(placed);
    const State state = i % 11 == 3 ? Changed
                        : i % 13 == 5 ? SameSizeChanged
                        : i % 17 == 7 ? Gone
                        : i % 29 == 9 ? HeldElsewhere
                        : i % 7 == 1  ? ReadOnlyOwn
                                      : Own;
    files.push_back({sim / name, state});
    if (state == Changed) sim.WriteFile(name, bytes + " and the user's lines");
    if (state == SameSizeChanged) sim.WriteFile(name, "T" + bytes.substr(1));
    if (state == Gone) {
      ASSERT_TRUE(DeleteFileA((sim / name).c_str()));
    }
    if (state == ReadOnlyOwn) sim.SetAttributes(name, FILE_ATTRIBUTE_READONLY);
  }
  std::vector<std::string> before;
  for (const auto& [path, state] : files) before.push_back(Exists(path) ? ReadFileBytes(path) : std::string());
  std::vector<UniqueFile> holders;
  Paths changed;
  Paths held;
  for (const auto& [path, state] : files) {
    if (state == HeldElsewhere) {
      holders.emplace_back(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(holders.back());
      held.push_back(path);
    }
    if (state == Changed || state == SameSizeChanged) changed.push_back(path);
  }
  ASSERT_GE(held.size(), 2u);

  InstalledRecord installed = InstalledRecord::FromRecords(records);
  Record begin;
  begin.kind = RecordKind::Begin;
  begin.word = "uninstall";
  begin.path = sim.Path();
  begin.aside = addOn;
  JournalWriter journal(place.Path(), begin);
  const RemovalReport report = RemoveInstalledFiles(installed, place.Path(), journal);
  journal.Remove();

  // Named in the record's order, each once.
  EXPECT_EQ(report.changed, changed);
  EXPECT_EQ(report.inUse, held);
  EXPECT_TRUE(report.links.empty());
  EXPECT_TRUE(report.refused.empty());
  holders.clear();
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& [path, state] = files[i];
    const bool stays = state == Changed || state == SameSizeChanged || state == HeldElsewhere;
    EXPECT_EQ(Exists(path), stays) << path;
    if (stays) {
      EXPECT_EQ(ReadFileBytes(path), before[i]) << path;
    }
  }
  // What is left to remove is what another program holds.
  Paths left;
  for (const PlacedFile& placed : installed.Placed()) left.push_back(placed.path);
  EXPECT_EQ(left, held);
  // Nothing can be removed while a file is held: the folders stay.
  EXPECT_TRUE(Exists(sim / "Mirel\\SCENERY"));
}

}  // namespace
}  // namespace mirel
