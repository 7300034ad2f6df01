// Listens as a screen reader listens: every change of an object's name or
// value announced in a top-level window of the class given, or in any of
// its child windows, is printed as it comes, with what the object says of
// itself then, until the listener is stopped. It prints "listening" once
// its hook is in place.
// Lines: "value|name role=NAME name=\"...\" value=\"...\"".
// Usage: progress_events.exe CLASS
//
// Start it before the program to be heard: Wine 8 tells a thread of the
// hooks set only when it first asks, so a program already running never
// learns of a hook set after it started, and announces nothing to it.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

#include "AccessibleText.h"

namespace {

std::string windowClass;

std::string RoleName(const VARIANT& role) {
  if (role.vt != VT_I4) return "(none)";
  switch (role.lVal) {
    case ROLE_SYSTEM_PROGRESSBAR: return "progressbar";
    case ROLE_SYSTEM_GROUPING: return "grouping";
    case ROLE_SYSTEM_PUSHBUTTON: return "pushbutton";
    case ROLE_SYSTEM_STATICTEXT: return "text";
    case ROLE_SYSTEM_CLIENT: return "client";
    case ROLE_SYSTEM_WINDOW: return "window";
    default: return std::to_string(role.lVal);
  }
}

bool InWatchedWindow(HWND window) {
  char name[64] = "";
  HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
  return top && GetClassNameA(top, name, sizeof name) && windowClass == name;
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (event != EVENT_OBJECT_VALUECHANGE && event != EVENT_OBJECT_NAMECHANGE) return;
  if (!InWatchedWindow(window)) return;
  const char* kind = event == EVENT_OBJECT_VALUECHANGE ? "value" : "name";
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                       &id)) ||
      !accessible) {
    std::printf("%s (no object)\n", kind);
    std::fflush(stdout);
    return;
  }
  BSTR name = nullptr, value = nullptr;
  VARIANT role;
  VariantInit(&role);
  accessible->get_accName(id, &name);
  accessible->get_accValue(id, &value);
  accessible->get_accRole(id, &role);
  accessible->Release();
  std::printf("%s role=%s name=\"%s\" value=\"%s\"\n", kind, RoleName(role).c_str(),
              mirel::testing::BstrText(name).c_str(), mirel::testing::BstrText(value).c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  windowClass = argv[1];
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The events come as messages: the thread needs its queue before the
  // hook is set.
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, OnEvent, 0, 0,
                                       WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  if (!hook) {
    std::printf("no hook: error %lu\n", GetLastError());
    return 4;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  UnhookWinEvent(hook);
  CoUninitialize();
  return 0;
}
