/*
 * Puts a window procedure of its own in front of a control's, so that WM_GETOBJECT for the client
 * area is answered with an object wrapped round the system's. SetAccessibleName hangs a heap
 * record on the control as a window property and installs NamedControlProc. Each such request
 * builds a NamedObject with a copy of the record's name and role, so a later change reaches new
 * objects but not those a client already holds. The record lives until WM_NCDESTROY, when the
 * former procedure is also put back.
 */
#include "ui/AccessibleName.h"

#include <memory>
#include <vector>

#include <commctrl.h>

#include "common/Rounding.h"
#include "platform/Win32Error.h"
#include "ui/AccessibleForwarding.h"

namespace mirel::ui {
namespace {

constexpr const char* kProperty = "MirelAccessibleName";

struct NamedControl {
  WNDPROC previous;
  std::string name;
  LONG role;
};

class NamedObject : public AccessibleForwarding {
 public:
  NamedObject(IAccessible* standard, HWND control, std::string name, LONG role)
      : AccessibleForwarding(standard), control_(control), name_(std::move(name)), role_(role) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (ChildIdOf(child) != CHILDID_SELF || name_.empty()) return AccessibleForwarding::get_accName(child, name);
    if (!name) return E_POINTER;
    *name = AnsiToBstr(name_);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (ChildIdOf(child) != CHILDID_SELF) return AccessibleForwarding::get_accRole(child, role);
    if (!role) return E_POINTER;
    SetVariantI4(role, role_);
    return S_OK;
  }

  // A list's value is its selected row, as Windows' own objects of a drop-
  // down list give it, and a progress bar's the share done ("42%"); Wine's
  // give neither, nor a list's rows.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    HRESULT standard = AccessibleForwarding::get_accValue(child, value);
    // The system's value wins when it gives one; the fallbacks speak only for the control itself,
    // never for a single row.
    if ((SUCCEEDED(standard) && *value) || ChildIdOf(child) != CHILDID_SELF) return standard;
    std::string text;
    if (!SelectedRow(text) && !ShareDone(text)) return standard;
    *value = AnsiToBstr(text);
    return S_OK;
  }

 private:
  bool ShareDone(std::string& share) const {
    if (role_ != ROLE_SYSTEM_PROGRESSBAR) return false;
    const LRESULT low = SendMessageA(control_, PBM_GETRANGE, TRUE, 0);
    const LRESULT high = SendMessageA(control_, PBM_GETRANGE, FALSE, 0);
    const LRESULT position = SendMessageA(control_, PBM_GETPOS, 0, 0);
    if (high <= low) return false;
    // The low end is taken off both sides: a range of 10 to 60 at position 31 gives 100 * 21 / 50,
    // read as "42%". An empty range has left already, so the divisor is above zero.
    const double percent = 100.0 * static_cast<double>(position - low) / static_cast<double>(high - low);
    share = std::to_string(static_cast<long long>(RoundHalfEven(percent))) + "%";
    return true;
  }

  bool SelectedRow(std::string& row) const {
    if (role_ != ROLE_SYSTEM_LIST && role_ != ROLE_SYSTEM_COMBOBOX) return false;
    bool combo = role_ == ROLE_SYSTEM_COMBOBOX;
    LRESULT index = SendMessageA(control_, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    // Both messages answer -1 when nothing is selected; the caller then returns the system's
    // answer.
    if (index < 0) return false;
    LRESULT length = SendMessageA(control_, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return false;
    // The length leaves out the closing null, so a row of 5 characters needs 6 bytes.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(control_, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    row = text.data();
    return true;
  }

  HWND control_;
  std::string name_;
  LONG role_;
};

LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* named = static_cast<NamedControl*>(GetPropA(control, kProperty));
  if (!named) return DefWindowProcA(control, message, wParam, lParam);
  // Copied out because the record is deleted at WM_NCDESTROY, while the former procedure still has
  // to see that message.
  WNDPROC previous = named->previous;
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    if (IAccessible* standard = StandardAccessible(control, OBJID_CLIENT)) {
      return AnswerGetObject(new NamedObject(standard, control, named->name, named->role), wParam);
    }
  } else if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropA(control, kProperty);
    delete named;
  }
  return CallWindowProcA(previous, control, message, wParam, lParam);
}

}  // namespace

void SetAccessibleName(HWND control, const std::string& name, LONG role) {
  // A control that has its record is not subclassed again: a second pass would save
  // NamedControlProc as its own previous procedure, and a message would then call itself without
  // end.
  if (auto* named = static_cast<NamedControl*>(GetPropA(control, kProperty))) {
    named->name = name;
    named->role = role;
    return;
  }
  // Owned by the control from here on: freed at its WM_NCDESTROY.
  auto named = std::make_unique<NamedControl>(NamedControl{nullptr, name, role});
  // The property goes on before the procedure, which finds the record through it; a failure here
  // throws while the unique_ptr still owns the record.
  if (!SetPropA(control, kProperty, named.get())) ThrowLastError("naming a control for screen readers");
  NamedControl* kept = named.release();
  kept->previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedControlProc)));
}

}  // namespace mirel::ui
