/*
 * Remembers the program's pointer shape for windows to ask at WM_SETCURSOR, and shows it at once
 * when set.
 */
#include "ui/Pointer.h"

#include <windows.h>

namespace mirel::ui {
namespace {
PointerShape current = PointerShape::Default;
}

void SetProgramPointer(PointerShape shape) {
  current = shape;
  SetCursor(LoadCursorA(nullptr, shape == PointerShape::Hourglass ? IDC_WAIT : IDC_ARROW));
}

PointerShape ProgramPointer() { return current; }

}  // namespace mirel::ui
