/*
 * Looks at a file in two steps, first its folder and then the file itself, and turns failures on
 * the way into Found values. Look runs both steps for one path. LookAtPlaced takes the folder
 * steps one after the other, since they share the held folders, and then runs the file steps on
 * several threads.
 */
#include "install/FileChecks.h"

#include "common/AtOnce.h"
#include "common/Failure.h"
#include "common/Paths.h"

namespace mirel {

// The final path is set only when the result is Held.
Found FileChecks::LookAtFolder(const std::string& folder, std::string& final) {
  try {
    if (!folders_.IsThere(folder)) return Found::Absent;
    final = folders_.FinalOf(folder);
  } catch (const Failure&) {
    // A link on the way, or a folder the system will not open.
    return Found::Other;
  }
  return Found::Held;
}

Found FileChecks::LookWithin(const std::string& path, const std::string& final, HeldFile& file) {
  try {
    switch (HeldFile::Open(path, file)) {
      case Hold::Absent:
        return Found::Absent;
      case Hold::InUse:
        return Found::InUse;
      case Hold::Denied:
        return Found::Other;
      case Hold::Held:
        break;
    }
  } catch (const Failure&) {
    // A folder where the file was, or a file the system will not open.
    return Found::Other;
  }
  // The check is made on the open handle, so it speaks of the very file that is held; one reached
  // elsewhere is closed before the caller gets it back.
  if (file.IsReachedWithin(final)) return Found::Held;
  file.Close();
  return Found::Other;
}

Found FileChecks::Look(const std::string& path, HeldFile& file) {
  std::string final;
  const Found folder = LookAtFolder(ParentFolder(path), final);
  if (folder != Found::Held) return folder;
  return LookWithin(path, final, file);
}

bool FileChecks::IsOwn(HeldFile& file, uint64_t size, const std::string& sum, CopyBuffer& buffer) {
  // Size goes first: a file of another length is refused without being read.
  return file.Size() == size && file.Sum(buffer) == sum;
}

void FileChecks::LookAtPlaced(const std::vector<PlacedFile>& files, std::vector<LookedAt>& looked,
                              const std::function<void(size_t i, HeldFile& file)>& act) {
  // Sized before the threads start, so each can write its own element without the vector moving.
  looked.assign(files.size(), LookedAt());
  std::vector<std::string> finals(files.size());
  // Indexes of the files whose folder is held: if the second of three has no folder, this is {0,
  // 2}, and item 1 below stands for file 2.
  std::vector<size_t> within;
  for (size_t i = 0; i < files.size(); ++i) {
    looked[i].found = LookAtFolder(ParentFolder(files[i].path), finals[i]);
    if (looked[i].found == Found::Held) within.push_back(i);
  }
  while (workerBuffers_.size() < kMostWorkers) workerBuffers_.push_back(std::make_unique<CopyBuffer>());
  ForEachAtOnce(within.size(), [&](size_t worker, size_t item) {
    const size_t i = within[item];
    HeldFile file;
    looked[i].found = LookWithin(files[i].path, finals[i], file);
    if (looked[i].found != Found::Held) return;
    // Each worker sums through its own buffer, as two files read into one would mix their bytes.
    looked[i].own = IsOwn(file, files[i].size, files[i].sum, *workerBuffers_[worker]);
    // Also called when own is false, and possibly on several threads at once, so act must check
    // own and guard what it shares.
    act(i, file);
  });
}

}  // namespace mirel
