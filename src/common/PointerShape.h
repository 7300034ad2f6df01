#pragma once
// The mouse pointer's shapes by name, so that the commands can show the
// hourglass without including <windows.h>.

namespace mirel {

enum class PointerShape { Default, Hourglass };

}  // namespace mirel
