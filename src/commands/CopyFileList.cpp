#include "commands/CopyFileList.h"

#include "install/CopyFiles.h"

namespace mirel {

void CopyFileList(SharedState& state, MainView& view, const FileList& list, const std::string& source,
                  const std::string& target) {
  CopyListedFiles(state.Files, list, source, target, [&](const std::string& name, const std::string& progress) {
    view.SetCaption(state.Lang.Message(31) + " " + name + progress);
    // Here, after the new caption and before a copy that may take long on a
    // slow disc: the caption reaches the screen while that file is copied,
    // and the system never sees a window that has stopped answering.
    view.KeepAlive();
  });
}

}  // namespace mirel
