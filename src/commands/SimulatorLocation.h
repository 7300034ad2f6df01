#pragma once
#include <string>

namespace mirel {

struct SharedState;
class MainView;

// Finds the simulator's directory: the one its own setup registered, taken
// as it stands (a record too long to be a path counts as none), or else the
// one the user picks in the directory chooser.
// Sets SimDir when a directory is found and gives it; gives empty text,
// with SimDir unchanged, when the user cancels.
std::string LocateSimulator(SharedState& state, MainView& view);

}  // namespace mirel
