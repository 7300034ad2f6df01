#pragma once
// A window's client area as a screen reader reads it: a flat list of
// children that a provider describes afresh at each question, so that the
// tree is never older than the window. Everything a provider does not
// describe (the window's parent, its frame, its place) is the system's.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace mirel::ui {

struct AccessibleItem {
  std::string name;
  LONG role;            // ROLE_SYSTEM_...
  LONG state;           // STATE_SYSTEM_... flags
  RECT screen;          // in screen pixels
  std::string action;   // the default action's name; empty when it has none
  std::string description;  // what it does, beyond its name; empty for none
};

class AccessibleProvider {
 public:
  virtual ~AccessibleProvider() = default;
  // The client area's own name; empty leaves the system's, the caption.
  virtual std::string Name() const { return {}; }
  // In reading order; child id i + 1 is item i.
  virtual std::vector<AccessibleItem> Items() const = 0;
  // The item at a point of the screen, -1 for none: by default the first
  // whose place holds it.
  virtual int ItemAt(POINT screen) const;
  // Runs item i's default action. Called from the window's message loop,
  // never inside a client's call, so that a modal box may open.
  virtual void DoDefaultAction(size_t /*index*/) {}
};

// Answers the window's WM_GETOBJECT for its client area with the
// provider's tree. It outlives no window: objects that a client still
// holds afterwards answer that they are gone.
class AccessibleClient {
 public:
  AccessibleClient();
  ~AccessibleClient();
  AccessibleClient(const AccessibleClient&) = delete;
  AccessibleClient& operator=(const AccessibleClient&) = delete;

  void SetProvider(AccessibleProvider* provider);

  // For the window's HandleMessage: true when the message was the client
  // area's WM_GETOBJECT or a default action posted by the tree.
  bool Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Tells listening clients that the keyboard focus is on item i.
  static void NotifyFocus(HWND window, size_t index);
  // Tells listening clients that the items and their names have changed.
  static void NotifyChanged(HWND window);

  struct Link;

 private:
  std::shared_ptr<Link> link_;
};

// A window that shows one picture: the picture, named, as its one child.
class AccessiblePicture : public AccessibleProvider {
 public:
  AccessiblePicture(const Window& picture, std::string name) : picture_(picture), name_(std::move(name)) {}
  std::vector<AccessibleItem> Items() const override;

 private:
  const Window& picture_;
  std::string name_;
};

}  // namespace mirel::ui
