/*
 * Wraps the system's accessible object for a window and passes most IAccessible questions on to
 * it, so that a derived class overrides only the answers that should differ. The helpers load the
 * system's accessibility functions on first use and do without one that cannot be found. A
 * WM_GETOBJECT handler gets the system's object from StandardAccessible, builds a derived object
 * round it and gives that to AnswerGetObject. From then on the clients' references keep it alive.
 */
#include "ui/AccessibleForwarding.h"

#include <vector>

namespace mirel::ui {

// Gives back the reference taken at construction; standard_ is null when the system made no
// object.
AccessibleForwarding::~AccessibleForwarding() {
  if (standard_) standard_->Release();
}

HRESULT AccessibleForwarding::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  // The three interfaces form one line of inheritance, so one pointer serves them all. Another
  // interface, such as IEnumVARIANT, is refused even where the system's object offers it, so that
  // a client does not reach that object past the derived answers.
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleForwarding::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleForwarding::Release() {
  // The count is taken from the decrement itself, since references_ cannot be read once the object
  // is deleted. As the object deletes itself, it must be made with new.
  LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleForwarding::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return E_NOTIMPL;
}
HRESULT AccessibleForwarding::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleForwarding::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleForwarding::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

// Without a system object (it refused to make one) the window answers as
// a plain object with nothing to say.
#define MIREL_FORWARD(call, fallback) return standard_ ? standard_->call : (fallback)

HRESULT AccessibleForwarding::get_accParent(IDispatch** parent) { MIREL_FORWARD(get_accParent(parent), S_FALSE); }
HRESULT AccessibleForwarding::get_accChildCount(LONG* count) {
  // The comma expression writes the count and then yields S_OK: without a system object the window
  // has no children.
  MIREL_FORWARD(get_accChildCount(count), (*count = 0, S_OK));
}
HRESULT AccessibleForwarding::get_accChild(VARIANT child, IDispatch** object) {
  MIREL_FORWARD(get_accChild(child, object), E_INVALIDARG);
}
HRESULT AccessibleForwarding::get_accName(VARIANT child, BSTR* name) {
  MIREL_FORWARD(get_accName(child, name), S_FALSE);
}
HRESULT AccessibleForwarding::get_accValue(VARIANT child, BSTR* value) {
  MIREL_FORWARD(get_accValue(child, value), DISP_E_MEMBERNOTFOUND);
}
HRESULT AccessibleForwarding::get_accDescription(VARIANT child, BSTR* description) {
  MIREL_FORWARD(get_accDescription(child, description), S_FALSE);
}
HRESULT AccessibleForwarding::get_accRole(VARIANT child, VARIANT* role) {
  MIREL_FORWARD(get_accRole(child, role), (SetVariantI4(role, ROLE_SYSTEM_CLIENT), S_OK));
}
HRESULT AccessibleForwarding::get_accState(VARIANT child, VARIANT* state) {
  MIREL_FORWARD(get_accState(child, state), (SetVariantI4(state, 0), S_OK));
}
HRESULT AccessibleForwarding::get_accHelp(VARIANT child, BSTR* help) {
  MIREL_FORWARD(get_accHelp(child, help), S_FALSE);
}
HRESULT AccessibleForwarding::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  MIREL_FORWARD(get_accHelpTopic(file, child, topic), S_FALSE);
}
HRESULT AccessibleForwarding::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  MIREL_FORWARD(get_accKeyboardShortcut(child, shortcut), S_FALSE);
}
HRESULT AccessibleForwarding::get_accFocus(VARIANT* child) { MIREL_FORWARD(get_accFocus(child), S_FALSE); }
HRESULT AccessibleForwarding::get_accSelection(VARIANT* children) {
  MIREL_FORWARD(get_accSelection(children), S_FALSE);
}
HRESULT AccessibleForwarding::get_accDefaultAction(VARIANT child, BSTR* action) {
  MIREL_FORWARD(get_accDefaultAction(child, action), S_FALSE);
}
HRESULT AccessibleForwarding::accSelect(LONG flags, VARIANT child) {
  MIREL_FORWARD(accSelect(flags, child), DISP_E_MEMBERNOTFOUND);
}
HRESULT AccessibleForwarding::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  MIREL_FORWARD(accLocation(left, top, width, height, child), DISP_E_MEMBERNOTFOUND);
}
HRESULT AccessibleForwarding::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  MIREL_FORWARD(accNavigate(direction, start, end), S_FALSE);
}
HRESULT AccessibleForwarding::accHitTest(LONG x, LONG y, VARIANT* child) {
  MIREL_FORWARD(accHitTest(x, y, child), S_FALSE);
}
HRESULT AccessibleForwarding::accDoDefaultAction(VARIANT child) {
  MIREL_FORWARD(accDoDefaultAction(child), DISP_E_MEMBERNOTFOUND);
}
// These two are refused even when there is a system object, so a client cannot set a name or value
// through it.
HRESULT AccessibleForwarding::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleForwarding::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

#undef MIREL_FORWARD

namespace {

// oleacc and COM are loaded at a screen reader's first question, not with
// the program: under Wine their libraries, and the RPC and COM ones below
// them, added some 50 ms to every start, for the few runs that have a
// reader at all.
struct AccessibilityLibrary {
  decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&LresultFromObject) lresultFromObject = nullptr;
  decltype(&CoInitializeEx) coInitializeEx = nullptr;
  decltype(&SysAllocString) sysAllocString = nullptr;
};

template <typename Function>
void Import(Function& function, const char* library, const char* name) {
  // The pointer stays null when the library or the function is missing, and callers test for that.
  // The module is not freed, since the pointer is good only while it stays loaded.
  HMODULE module = LoadLibraryA(library);
  if (module) function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const AccessibilityLibrary& Library() {
  // The initialiser runs once, even if two threads ask together; what is missing then counts as
  // missing until the program ends.
  static const AccessibilityLibrary library = [] {
    AccessibilityLibrary loaded;
    Import(loaded.createStdAccessibleObject, "oleacc.dll", "CreateStdAccessibleObject");
    Import(loaded.lresultFromObject, "oleacc.dll", "LresultFromObject");
    Import(loaded.coInitializeEx, "ole32.dll", "CoInitializeEx");
    Import(loaded.sysAllocString, "oleaut32.dll", "SysAllocString");
    // The window's thread joins COM once, to the end of the program: the
    // objects reach clients in other processes through it.
    if (loaded.coInitializeEx) loaded.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return loaded;
  }();
  return library;
}

}  // namespace

IAccessible* StandardAccessible(HWND window, LONG objectId) {
  void* object = nullptr;
  auto create = Library().createStdAccessibleObject;
  if (!create || FAILED(create(window, objectId, IID_IAccessible, &object))) return nullptr;
  return static_cast<IAccessible*>(object);
}

LRESULT AnswerGetObject(IAccessible* object, WPARAM wParam) {
  auto answer = Library().lresultFromObject;
  // Without oleacc the answer is the one a window gives that has no
  // object of its own.
  LRESULT result = answer ? answer(IID_IAccessible, wParam, object) : 0;
  // LresultFromObject takes its own reference for the client. The object starts with a count of 1,
  // so this ends the maker's share; without oleacc it brings the count to 0 and deletes the
  // object.
  object->Release();
  return result;
}

BSTR AnsiToBstr(const std::string& text) {
  auto allocate = Library().sysAllocString;
  if (!allocate) return nullptr;
  // The first call measures, the second fills. "Drive" measures 5 and gets a buffer of 6, whose
  // last place stays the zero that SysAllocString looks for. An empty text measures 0 and gives an
  // empty BSTR.
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return allocate(wide.data());
}

// An empty VARIANT means the object itself. The -1 is neither CHILDID_SELF, which is 0, nor a
// child's number, which starts at 1, so callers' tests turn it away.
LONG ChildIdOf(const VARIANT& child) {
  if (child.vt == VT_I4) return child.lVal;
  if (child.vt == VT_EMPTY) return CHILDID_SELF;
  return -1;
}

void SetVariantI4(VARIANT* variant, LONG value) {
  variant->vt = VT_I4;
  variant->lVal = value;
}

}  // namespace mirel::ui
