#include "install/CopyFiles.h"

#include "install/Progress.h"
#include "platform/FileSystem.h"

namespace mirel {

void CopyFileList(SharedState& state, MainView& view, const FileList& list, const std::string& source,
                  const std::string& target) {
  if (list.empty()) return;
  CopyBuffer buffer;
  for (const std::string& name : list) {
    std::string progress = Update_files_copied(state.Files);
    view.SetCaption(state.Lang.Message(31) + " " + name + progress);
    // Here, after the new caption and before a copy that may take long on a
    // slow disc: the caption reaches the screen while that file is copied,
    // and the system never sees a window that has stopped answering.
    view.KeepAlive();
    CopyFileReplacing(source + name, target + name, buffer);
  }
}

}  // namespace mirel
