#pragma once
// What a screen reader's side of oleacc needs of VARIANTs and BSTRs, for
// the tests that read the program's accessible objects.
#include <windows.h>

#include <oleacc.h>

#include <string>

namespace mirel::testing {

// The text of a BSTR that a call gave, in the ANSI code page, freed here;
// "(none)" for none.
inline std::string BstrText(BSTR text) {
  if (!text) return "(none)";
  int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), length, nullptr, nullptr);
  SysFreeString(text);
  out.resize(out.size() - 1);
  return out;
}

inline VARIANT ChildVariant(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

}  // namespace mirel::testing
