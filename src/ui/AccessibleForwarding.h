#pragma once
// An accessible object that answers like the system's own object for a
// window, which it holds, except where a derived class says otherwise: the
// way to give a window's object a better name, role or children without
// taking on everything else the system already answers (the parent, the
// window's place, navigation out of it).
#include <windows.h>

#include <oleacc.h>

#include <string>

namespace mirel::ui {

class AccessibleForwarding : public IAccessible {
 public:
  // Takes one reference to the system's object.
  explicit AccessibleForwarding(IAccessible* standard) : standard_(standard) {}
  AccessibleForwarding(const AccessibleForwarding&) = delete;
  AccessibleForwarding& operator=(const AccessibleForwarding&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: no type information; clients call the methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  // IAccessible, each handed to the system's object.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

 protected:
  virtual ~AccessibleForwarding();

 private:
  IAccessible* standard_;
  LONG references_ = 1;
};

// The system's object of that kind for the window (OBJID_CLIENT or
// OBJID_WINDOW), or nullptr when it makes none.
IAccessible* StandardAccessible(HWND window, LONG objectId);

// The answer to WM_GETOBJECT that hands the object to the client; it gives
// up the caller's reference either way.
LRESULT AnswerGetObject(IAccessible* object, WPARAM wParam);

// A BSTR of an ANSI text, which the client frees; nullptr when the
// system has no oleaut32.
BSTR AnsiToBstr(const std::string& text);
// The child id that a VARIANT names; -1, which names nothing, for a VARIANT
// that is no number.
LONG ChildIdOf(const VARIANT& child);
void SetVariantI4(VARIANT* variant, LONG value);

}  // namespace mirel::ui
