#pragma once
// One layout for the runs that a test kills part-way: a disc, a simulator
// holding a file of the user's that the install replaces and an older
// Mirel area it switches off, and the program's place, all below one
// folder; and the whole of it as a test compares it.
#include <string>
#include <vector>

namespace mirel::testing {

struct RunFolders {
  std::string root;
  std::string Disc() const { return root + "\\disc"; }
  std::string Simulator() const { return root + "\\FS6"; }
  std::string Place() const { return root + "\\place"; }
  std::string Log() const { return root + "\\boxes.txt"; }
};

// Makes the layout anew below root (removing what was there), with the
// simulator registered and neither of the product's keys there.
void MakeRunLayout(const RunFolders& folders);

// The simulator's tree with every byte, what the program's place holds,
// and both of the product's keys.
std::vector<std::string> WholeRunState(const RunFolders& folders);

// Removes root and everything below it.
void RemoveRunLayout(const RunFolders& folders);

}  // namespace mirel::testing
