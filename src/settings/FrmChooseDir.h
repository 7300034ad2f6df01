#pragma once
// The directory chooser: a drive list, a directory list and OK / Cancel.
// It is only hidden after use, so that a later showing starts on the drive
// and folder last shown.
#include <string>
#include <vector>

#include "i18n/Languages.h"
#include "platform/Drives.h"
#include "settings/DirectoryTree.h"
#include "ui/Form.h"

namespace mirel {

class FrmChooseDir : public ui::Form {
 public:
  // Its texts are the languages' messages in the language current at each
  // showing.
  FrmChooseDir(HWND owner, const Languages& languages);

  // Shows the window modally with the caption given, its folder list
  // focused; gives `directory`.
  std::string Choose(const std::string& caption);

  // The chooser's answer: the folder chosen without a trailing backslash
  // after OK, empty after Cancel.
  const std::string& directory() const { return directory_; }
  // The folder the directory list has open, "C:\" for a root.
  const std::string& Path() const { return path_; }

  HWND drive1() const { return drive1_; }
  HWND dir1() const { return dir1_; }
  HWND btnCancel() const { return btnCancel_; }
  HWND btnOK() const { return btnOK_; }

 protected:
  void OnCommand(int id, int notification, HWND control) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool PreTranslate(const MSG& message) override;
  HWND InitialFocus() const override { return dir1_; }

 private:
  void OnResize() override;
  void FillDrives();
  void OnDriveChange();
  // Opens a folder in the directory list; false (and nothing changed) when
  // its drive cannot be read.
  bool OpenFolder(const std::string& path);
  void OpenSelectedFolder();
  void DrawItem(const DRAWITEMSTRUCT& item) const;

  void SetTexts();

  HWND owner_;
  const Languages& languages_;
  HWND drive1_ = nullptr;
  HWND dir1_ = nullptr;
  HWND btnCancel_ = nullptr;
  HWND btnOK_ = nullptr;
  std::string directory_;
  std::string path_;
  std::vector<DirectoryItem> items_;
  std::vector<DriveInfo> drives_;  // in the order of drive1's items
  int driveIndex_ = -1;
};

}  // namespace mirel
