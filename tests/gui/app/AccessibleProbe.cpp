// A screen reader's view of a window, for the accessibility tests: what
// oleacc gives a client in another process.
//
//   accessible_probe tree CLASS        the window, its client area and each child
//   accessible_probe controls CLASS    the client object of each shown child window
//   accessible_probe press CLASS N     child N's default action
//   accessible_probe point CLASS X Y   the object at a point of the window's client area
//   accessible_probe annotate CLASS    whether oleacc's annotation service is there
//   accessible_probe texts CLASS       each shown window of the class: its caption and its controls' texts
//   accessible_probe listen            focus, name and value events, one line each, until ended
//
// Lines: "window|client|child N|control CLASS", then name="...", role=NAME,
// state=NAMES, at=X,Y,W,H (screen pixels), action="...", and description="..."
// and value="..." where there are. Texts come in the ANSI code page, as the
// program's language files have them. Events: "focus|name|value CLASS
// OBJECT CHILD name="..." [value="..."]", OBJECT the object id (-4 the client
// area), and first a line "listening" once the hooks are in place.
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <string>
#include <vector>

#include "AccessibleText.h"

namespace {

using mirel::testing::ChildVariant;

// A null BSTR prints as (none) without quotes and an empty one as "", so a test can tell a missing
// text from an empty one.
std::string Ansi(BSTR text) { return text ? "\"" + mirel::testing::BstrText(text) + "\"" : "(none)"; }

// A role outside this list prints as its decimal number, so an unexpected one still shows up in
// the output.
std::string RoleName(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_WINDOW: return "window";
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_PUSHBUTTON: return "pushbutton";
    case ROLE_SYSTEM_GRAPHIC: return "graphic";
    case ROLE_SYSTEM_LIST: return "list";
    case ROLE_SYSTEM_COMBOBOX: return "combobox";
    default: return std::to_string(role);
  }
}

// Joins the names in table order, not in bit order: a state with the focusable and focused bits
// gives "focused+focusable". Bits outside the table are dropped, so "none" can also mean that just
// such bits were set.
std::string StateNames(LONG state) {
  struct Flag { LONG bit; const char* name; };
  static const Flag flags[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_SELECTED, "selected"},
                               {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_READONLY, "readonly"},
                               {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_FOCUSABLE, "focusable"},
                               {STATE_SYSTEM_SELECTABLE, "selectable"}};
  std::string names;
  for (const Flag& flag : flags) {
    if (state & flag.bit) names += (names.empty() ? "" : "+") + std::string(flag.name);
  }
  return names.empty() ? "none" : names;
}

void Describe(const char* what, IAccessible* object, LONG id) {
  VARIANT child = ChildVariant(id);
  BSTR name = nullptr, action = nullptr;
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  HRESULT named = object->get_accName(child, &name);
  object->get_accRole(child, &role);
  object->get_accState(child, &state);
  object->get_accDefaultAction(child, &action);
  BSTR value = nullptr, description = nullptr;
  object->get_accValue(child, &value);
  object->get_accDescription(child, &description);
  LONG x = 0, y = 0, w = 0, h = 0;
  HRESULT located = object->accLocation(&x, &y, &w, &h, child);
  std::string nameText = FAILED(named) ? "(failed)" : Ansi(name);
  std::printf("%s name=%s role=%s state=%s", what, nameText.c_str(),
              role.vt == VT_I4 ? RoleName(role.lVal).c_str() : "(none)",
              state.vt == VT_I4 ? StateNames(state.lVal).c_str() : "(none)");
  if (SUCCEEDED(located)) std::printf(" at=%ld,%ld,%ld,%ld", x, y, w, h);
  std::printf(" action=%s", Ansi(action).c_str());
  if (description) std::printf(" description=%s", Ansi(description).c_str());
  if (value) std::printf(" value=%s", Ansi(value).c_str());
  std::printf("\n");
}

// Returns a reference that the caller must Release, or null if oleacc yields no object for that
// part of the window.
IAccessible* ObjectOf(HWND window, LONG id) {
  void* object = nullptr;
  // The OBJID constants are negative as LONG, OBJID_CLIENT being -4, and the call takes them as
  // DWORD, here 0xFFFFFFFC.
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(id), IID_IAccessible, &object))) return nullptr;
  return static_cast<IAccessible*>(object);
}

// A window without a frame object just lacks its "window" line; without a client object there is
// nothing to walk, and the status is 3.
int Tree(HWND window) {
  if (IAccessible* frame = ObjectOf(window, OBJID_WINDOW)) {
    Describe("window", frame, CHILDID_SELF);
    frame->Release();
  }
  IAccessible* client = ObjectOf(window, OBJID_CLIENT);
  if (!client) return 3;
  Describe("client", client, CHILDID_SELF);
  LONG count = 0;
  client->get_accChildCount(&count);
  std::printf("children %ld\n", count);
  // Child ids count from 1, because 0 is CHILDID_SELF.
  for (LONG i = 1; i <= count; ++i) Describe(("child " + std::to_string(i)).c_str(), client, i);
  VARIANT focus, selection;
  VariantInit(&focus);
  VariantInit(&selection);
  client->get_accFocus(&focus);
  client->get_accSelection(&selection);
  // Prints -1 when the answer is no plain child id: nothing has the focus, or the object answered
  // with an interface. A 0 means the client object itself. The selection below reads the same way.
  std::printf("focus %ld\n", focus.vt == VT_I4 ? focus.lVal : -1L);
  std::printf("selection %ld\n", selection.vt == VT_I4 ? selection.lVal : -1L);
  client->Release();
  return 0;
}

// Shown controls only, as a screen reader finds them: a control of a hidden
// window is not there for the user.
BOOL CALLBACK DescribeControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) return TRUE;
  char className[64] = "";
  GetClassNameA(control, className, sizeof className);
  if (IAccessible* object = ObjectOf(control, OBJID_CLIENT)) {
    Describe(("control " + std::string(className)).c_str(), object, CHILDID_SELF);
    object->Release();
  }
  return TRUE;
}

// Prints the HRESULT whether or not the action worked; the status is 3 without a client object and
// 4 if the action failed.
int Press(HWND window, LONG id) {
  IAccessible* client = ObjectOf(window, OBJID_CLIENT);
  if (!client) return 3;
  HRESULT done = client->accDoDefaultAction(ChildVariant(id));
  client->Release();
  std::printf("pressed %ld: 0x%08lx\n", id, static_cast<unsigned long>(done));
  return SUCCEEDED(done) ? 0 : 4;
}

int Point(HWND window, LONG x, LONG y) {
  POINT point{x, y};
  // AccessibleObjectFromPoint takes screen coordinates. It looks at the whole screen, so a window
  // lying over this one at that point would be described instead.
  ClientToScreen(window, &point);
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  HRESULT found = AccessibleObjectFromPoint(point, &object, &child);
  if (FAILED(found) || !object) {
    std::printf("point: 0x%08lx\n", static_cast<unsigned long>(found));
    return 4;
  }
  Describe("point", object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF);
  object->Release();
  return 0;
}

// The status is 0 even if the service is missing or refuses the name; a test reads the answer from
// the printed HRESULTs.
int Annotate(HWND window) {
  IAccPropServices* services = nullptr;
  HRESULT made = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                  reinterpret_cast<void**>(&services));
  std::printf("AccPropServices: 0x%08lx\n", static_cast<unsigned long>(made));
  if (FAILED(made)) return 0;
  HRESULT set = services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                         L"Annotated");
  std::printf("SetHwndPropStr: 0x%08lx\n", static_cast<unsigned long>(set));
  services->Release();
  return 0;
}

// One line for each window: the line breaks of a box's text as blanks.
std::string WindowText(HWND window) {
  char text[4096] = "";
  GetWindowTextA(window, text, sizeof text);
  std::string line = text;
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  char className[64] = "";
  GetClassNameA(control, className, sizeof className);
  if (IsWindowVisible(control)) std::printf("  %s \"%s\"\n", className, WindowText(control).c_str());
  return TRUE;
}

BOOL CALLBACK PrintWindowOfClass(HWND window, LPARAM wanted) {
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (!IsWindowVisible(window) || std::string(className) != reinterpret_cast<const char*>(wanted)) return TRUE;
  std::printf("window \"%s\"\n", WindowText(window).c_str());
  EnumChildWindows(window, PrintControl, 0);
  return TRUE;
}

int Texts(const char* className) {
  EnumWindows(PrintWindowOfClass, reinterpret_cast<LPARAM>(className));
  return 0;
}

// The events as they come. Asking an object for its name is a call into
// the program, during which further events are delivered to this thread:
// the hook only notes each event, and the loop tells them in the order
// they came.
struct Event {
  DWORD event;
  HWND window;
  LONG objectId;
  LONG childId;
};
std::deque<Event> pending;
constexpr UINT kTell = WM_APP + 1;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
  if (!window) return;
  pending.push_back({event, window, objectId, childId});
  PostThreadMessageA(GetCurrentThreadId(), kTell, 0, 0);
}

void Tell(const Event& e) {
  const char* kind = e.event == EVENT_OBJECT_FOCUS ? "focus" : e.event == EVENT_OBJECT_NAMECHANGE ? "name" : "value";
  char className[64] = "";
  GetClassNameA(e.window, className, sizeof className);
  std::string name = "(gone)", value;
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (SUCCEEDED(AccessibleObjectFromEvent(e.window, static_cast<DWORD>(e.objectId), static_cast<DWORD>(e.childId),
                                          &object, &child)) &&
      object) {
    BSTR text = nullptr;
    name = SUCCEEDED(object->get_accName(child, &text)) ? Ansi(text) : "(failed)";
    if (e.event == EVENT_OBJECT_VALUECHANGE) {
      BSTR valueText = nullptr;
      object->get_accValue(child, &valueText);
      value = " value=" + Ansi(valueText);
    }
    object->Release();
  }
  std::printf("%s %s %ld %ld name=%s%s\n", kind, className, e.objectId, e.childId, name.c_str(), value.c_str());
  std::fflush(stdout);
}

int Listen() {
  const DWORD events[] = {EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE};
  for (DWORD event : events) {
    if (!SetWinEventHook(event, event, nullptr, OnEvent, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
      return 3;
    }
  }
  std::printf("listening\n");
  std::fflush(stdout);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message != kTell) {
      DispatchMessageA(&message);
      continue;
    }
    while (!pending.empty()) {
      Event next = pending.front();
      pending.pop_front();
      Tell(next);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string command = argv[1];
  if (command == "listen") {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return Listen();
  }
  if (argc < 3) return 2;
  if (command == "texts") return Texts(argv[2]);
  HWND window = FindWindowA(argv[2], nullptr);
  if (!window) {
    std::printf("no window of class %s\n", argv[2]);
    return 3;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = 2;
  if (command == "tree") status = Tree(window);
  if (command == "controls") status = (EnumChildWindows(window, DescribeControl, 0), 0);
  if (command == "press" && argc > 3) status = Press(window, std::atol(argv[3]));
  if (command == "point" && argc > 4) status = Point(window, std::atol(argv[3]), std::atol(argv[4]));
  if (command == "annotate") status = Annotate(window);
  std::fflush(stdout);
  CoUninitialize();
  return status;
}
