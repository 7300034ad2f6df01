#include "settings/FrmChooseDir.h"

#include <algorithm>

#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "platform/CurrentDirectory.h"
#include "platform/Drives.h"
#include "platform/Listing.h"
#include "ui/AccessibleName.h"
#include "ui/ChildControls.h"
#include "ui/Gdi.h"
#include "ui/MessageBoxes.h"
#include "ui/Screen.h"
#include "ui/WindowPlacement.h"

namespace mirel {
namespace {

constexpr int kDriveListId = 200;
constexpr int kDirListId = 201;
// The rows are drawn for the dialog font, which is 8 points and so grows
// with the DPI: at 96 DPI a row is 16 pixels, the folder picture 14 wide,
// a level of the tree 12 to the right. In pixels fixed at those numbers, a
// screen of more pixels per inch would cut the names' descenders off.
int RowPixels(int pixelsAt96Dpi) { return MulDiv(pixelsAt96Dpi, ui::ScreenDpiY(), 96); }

void DrawFolder(HDC dc, int x, int y, bool open) {
  UniqueBrush body(CreateSolidBrush(open ? RGB(250, 220, 120) : RGB(230, 190, 80)));
  // Without its brush the folder is drawn in outline only.
  RECT tab{x, y + RowPixels(2), x + RowPixels(6), y + RowPixels(5)};
  RECT main{x, y + RowPixels(4), x + RowPixels(14), y + RowPixels(13)};
  if (body) {
    FillRect(dc, &tab, body.Get());
    FillRect(dc, &main, body.Get());
  }
  FrameRect(dc, &main, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

}  // namespace

FrmChooseDir::FrmChooseDir(HWND owner, const Languages& languages) : owner_(owner), languages_(languages) {
  CreateForm("MirelChooseDir", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, "", 4860,
             4125, owner);
  drive1_ = ui::CreateChildControl(Handle(), "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, WS_EX_CLIENTEDGE,
                                   kDriveListId, "", 135, 135, 4650, 315 * 8);
  dir1_ = ui::CreateChildControl(
      Handle(), "LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
      WS_EX_CLIENTEDGE, kDirListId, "", 135, 585, 4635, 2505);
  btnCancel_ = ui::CreateCommandButton(Handle(), IDCANCEL, "", 120, 3495, 1365, 495, false);
  btnOK_ = ui::CreateCommandButton(Handle(), IDOK, "", 3285, 3495, 1455, 480, true);
  SetTexts();
  // The lists start on the drive and folder that are current when the
  // window is first loaded.
  std::string start = CurrentDirectory();
  FillDrives();
  if (!OpenFolder(start)) OpenFolder(start.substr(0, 2) + "\\");
}

std::string FrmChooseDir::Choose(const std::string& caption) {
  SetCaption(caption);
  SetTexts();
  OnResize();
  // Each showing starts in the folder list, whatever had the focus when
  // the last one ended: choosing a folder is what the window is for.
  ForgetFocus();
  ShowModal(owner_);
  return directory_;
}

void FrmChooseDir::SetTexts() {
  SetWindowTextA(btnCancel_, languages_.Message(msg::ChooserCancel).c_str());
  SetWindowTextA(btnOK_, languages_.Message(msg::ChooserOk).c_str());
  // The lists carry no text of their own for a screen reader to name them by.
  ui::SetAccessibleName(drive1_, languages_.Message(msg::DriveListName), ROLE_SYSTEM_COMBOBOX);
  ui::SetAccessibleName(dir1_, languages_.Message(msg::FolderListName), ROLE_SYSTEM_LIST);
}

// The controls keep the places they were made at, in twips like their sizes
// and the window's: brought back to the design screen's pixels while their
// sizes grow with the screen's pixels per inch, the list would reach under
// the buttons from 144 DPI on. So a resize, whenever the platform raises
// one, only centres the window.
void FrmChooseDir::OnResize() {
  if (!Handle() || !drive1_) return;
  ui::CentreFormOnScreen(*this);
}

void FrmChooseDir::FillDrives() {
  drives_ = LogicalDrives();
  SendMessageA(drive1_, CB_RESETCONTENT, 0, 0);
  for (const DriveInfo& drive : drives_) {
    std::string item = std::string(1, drive.letter) + ":";
    if (!drive.label.empty()) item += " [" + drive.label + "]";
    SendMessageA(drive1_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

bool FrmChooseDir::OpenFolder(const std::string& folder) {
  std::string path = folder;
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  std::vector<std::string> subfolders;
  try {
    EnsureDriveReady(path.substr(0, 2) + "\\");
    subfolders = ListDirectory(path.size() == 3 ? path + "*" : path + "\\*", ListKind::FoldersOnly);
  } catch (const Failure& failure) {
    std::string drive = path.substr(0, 2);
    // The failure's own text is the system's English: its number tells the
    // same in every language.
    std::string text = failure.Code() == ErrorCode::DiskNotReady
                           ? FillIn(languages_.Message(msg::DriveNotReady), {drive})
                           : FillIn(languages_.Message(msg::DriveUnreadable),
                                    {drive, std::to_string(failure.Code())});
    // Titled by the window it belongs to, as the system's own boxes are.
    ui::ShowMessageBox(Handle(), text, BoxStyle::Exclamation | BoxStyle::Ok, Caption());
    if (driveIndex_ >= 0) SendMessageA(drive1_, CB_SETCURSEL, static_cast<WPARAM>(driveIndex_), 0);
    return false;
  }
  std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  });
  path_ = path;
  items_ = DirectoryItems(path_, subfolders);

  SendMessageA(dir1_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(dir1_, LB_RESETCONTENT, 0, 0);
  for (const DirectoryItem& item : items_) {
    SendMessageA(dir1_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.name.c_str()));
  }
  SendMessageA(dir1_, LB_SETCURSEL, static_cast<WPARAM>(CurrentItemIndex(items_)), 0);
  SendMessageA(dir1_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(dir1_, nullptr, TRUE);

  std::string driveText = path_.substr(0, 2);
  LRESULT index = SendMessageA(drive1_, CB_FINDSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(driveText.c_str()));
  if (index != CB_ERR) {
    driveIndex_ = static_cast<int>(index);
    SendMessageA(drive1_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  return true;
}

void FrmChooseDir::OnDriveChange() {
  LRESULT index = SendMessageA(drive1_, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR || index == driveIndex_ || static_cast<size_t>(index) >= drives_.size()) return;
  // The letter comes from the list the items were made from, never from the
  // item's text, whose length a label sets.
  char letter = static_cast<char>(drives_[static_cast<size_t>(index)].letter - 'a' + 'A');
  // A drive without a disc is reported and the previous drive stays
  // chosen: browsing must never cost the user the program.
  OpenFolder(CurrentFolderOfDrive(letter));
}

void FrmChooseDir::OpenSelectedFolder() {
  LRESULT index = SendMessageA(dir1_, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR || static_cast<size_t>(index) >= items_.size()) return;
  OpenFolder(items_[static_cast<size_t>(index)].path);
}

void FrmChooseDir::OnCommand(int id, int notification, HWND) {
  switch (id) {
    case IDOK: {
      directory_ = path_;
      if (!directory_.empty() && directory_.back() == '\\') directory_.pop_back();
      Hide();
      return;
    }
    case IDCANCEL: {
      directory_.clear();
      Hide();
      return;
    }
    case kDriveListId: {
      if (notification == CBN_SELCHANGE) OnDriveChange();
      return;
    }
    case kDirListId: {
      if (notification == LBN_DBLCLK) OpenSelectedFolder();
      return;
    }
    default: {
      return;
    }
  }
}

bool FrmChooseDir::PreTranslate(const MSG& message) {
  // Enter in the directory list opens the folder, as in every such list;
  // elsewhere it presses OK.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && GetFocus() == dir1_) {
    OpenSelectedFolder();
    return true;
  }
  return false;
}

LRESULT FrmChooseDir::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(RowPixels(16));
      return TRUE;
    }
    case WM_DRAWITEM: {
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    }
    default: {
      return Form::HandleMessage(message, wParam, lParam);
    }
  }
}

void FrmChooseDir::DrawItem(const DRAWITEMSTRUCT& item) const {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= items_.size()) return;
  const DirectoryItem& entry = items_[item.itemID];
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  int x = item.rcItem.left + 2 + entry.depth * RowPixels(12);
  DrawFolder(item.hDC, x, item.rcItem.top + RowPixels(1), entry.open);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text = item.rcItem;
  text.left = x + RowPixels(18);
  {
    SelectedObject font(item.hDC, GetStockObject(DEFAULT_GUI_FONT));
    DrawTextA(item.hDC, entry.name.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace mirel
