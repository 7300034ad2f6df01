#pragma once
// The main window's areas for screen readers: the commands of the screen
// now shown, in reading order, each a push button named by its command,
// with its place on the screen and a default action that runs it as a
// click does.
#include <functional>
#include <string>
#include <vector>

#include "app/FrmMain.h"
#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "ui/AccessibleTree.h"

namespace mirel {

class MainAccessibility : public ui::AccessibleProvider {
 public:
  MainAccessibility(FrmMain& form, SharedState& state, MainView& view);
  ~MainAccessibility() override;
  MainAccessibility(const MainAccessibility&) = delete;
  MainAccessibility& operator=(const MainAccessibility&) = delete;

  // The area that has the keyboard focus, as its place in HotAreasOf; -1
  // (or no function) for none.
  std::function<int()> focusedIndex;

  std::string Name() const override;
  std::vector<ui::AccessibleItem> Items() const override;
  void DoDefaultAction(size_t index) override;

 private:
  FrmMain& form_;
  SharedState& state_;
  MainView& view_;
};

}  // namespace mirel
