#pragma once
// The main window's areas for screen readers: the commands of the screen
// now shown, in the keyboard's order, each a push button named by its
// command and described by what it does, with its place on the screen and
// a default action that runs it as a click does.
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

  std::string Name() const override;
  std::vector<ui::AccessibleItem> Items() const override;
  int ItemAt(POINT screen) const override;
  void DoDefaultAction(size_t index) override;

 private:
  FrmMain& form_;
  SharedState& state_;
  MainView& view_;

  // The area's place among the screen's areas, or -1.
  int IndexOf(MainControl control) const;
};

}  // namespace mirel
