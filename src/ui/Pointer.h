#pragma once
#include "common/PointerShape.h"

namespace mirel::ui {

// The program-wide mouse pointer: while it is the hourglass, every window
// of the program shows it, whatever lies under the pointer.
void SetProgramPointer(PointerShape shape);
PointerShape ProgramPointer();

}  // namespace mirel::ui
