/*
 * Answers a screen reader's questions about a window's client area from a provider's list of
 * items. AccessibleClient::Handle meets WM_GETOBJECT with a new AccessibleTreeObject, which asks
 * the provider afresh when a question concerns an item and falls back on the system's object for
 * the client itself. Child ids are list positions plus one, with 0 for the client. The client and
 * its objects share one Link, and clearing the provider in it cuts off objects that are still
 * held. A default action goes through the window's message queue back to Handle, which runs it.
 */
#include "ui/AccessibleTree.h"

#include <exception>
#include <optional>

#include "ui/AccessibleForwarding.h"

namespace mirel::ui {

// Held by shared_ptr on both sides, as a screen reader can keep an object longer than the
// AccessibleClient lives. The provider is not owned; null means that there is nobody left to ask.
struct AccessibleClient::Link {
  AccessibleProvider* provider = nullptr;
};

namespace {

// The default action runs from the queue: a client's call must come back
// before the action may open a modal box. The message is the program's
// own, so that no other window's message is taken for it.
UINT ActionMessage() {
  // The system gives the same number for the same text throughout a session, so one registration
  // serves both the post and the comparison in Handle.
  static const UINT message = RegisterWindowMessageA("MirelAccessibleDefaultAction");
  return message;
}

class AccessibleTreeObject : public AccessibleForwarding {
 public:
  AccessibleTreeObject(HWND window, std::shared_ptr<AccessibleClient::Link> link)
      : AccessibleForwarding(StandardAccessible(window, OBJID_CLIENT)), window_(window), link_(std::move(link)) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    return Guarded([&] {
      *count = static_cast<LONG>(Items().size());
      return S_OK;
    });
  }

  // S_FALSE with a null object tells the client to go on asking this object with the child id; an
  // id outside the list is an invalid argument.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The children are plain elements of this object, not objects of their
    // own.
    return Guarded([&] { return Item(child) ? S_FALSE : E_INVALIDARG; });
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    return Guarded([&] {
      if (ChildIdOf(child) == CHILDID_SELF) {
        std::string own = link_->provider->Name();
        if (own.empty()) return AccessibleForwarding::get_accName(child, name);
        *name = AnsiToBstr(own);
        return S_OK;
      }
      return WithItem(child, [&](const AccessibleItem& item) {
        *name = AnsiToBstr(item.name);
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!description) return E_POINTER;
    // The client's own description comes straight from the system's object, outside Guarded, so it
    // does not depend on the provider.
    if (ChildIdOf(child) == CHILDID_SELF) return AccessibleForwarding::get_accDescription(child, description);
    *description = nullptr;
    return Guarded([&] {
      return WithItem(child, [&](const AccessibleItem& item) {
        if (item.description.empty()) return S_FALSE;
        *description = AnsiToBstr(item.description);
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    if (ChildIdOf(child) == CHILDID_SELF) return AccessibleForwarding::get_accRole(child, role);
    return Guarded([&] {
      return WithItem(child, [&](const AccessibleItem& item) {
        SetVariantI4(role, item.role);
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    if (ChildIdOf(child) == CHILDID_SELF) {
      return Guarded([&] {
        HRESULT result = AccessibleForwarding::get_accState(child, state);
        // The keyboard's focus lies in a control inside the client (the
        // picture that holds the areas), which answers with this tree:
        // while no item has it, the client itself is what is focused.
        if (SUCCEEDED(result) && state->vt == VT_I4 && FocusWithin() && !ItemFocused()) {
          // The flag is added to the states the system reported, not put in their place; vt is
          // tested first because lVal holds them only in a VT_I4.
          state->lVal |= STATE_SYSTEM_FOCUSED;
        }
        return result;
      });
    }
    return Guarded([&] {
      return WithItem(child, [&](const AccessibleItem& item) {
        SetVariantI4(state, item.state);
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!action) return E_POINTER;
    if (ChildIdOf(child) == CHILDID_SELF) return AccessibleForwarding::get_accDefaultAction(child, action);
    *action = nullptr;
    return Guarded([&] {
      return WithItem(child, [&](const AccessibleItem& item) {
        if (item.action.empty()) return S_FALSE;
        *action = AnsiToBstr(item.action);
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (ChildIdOf(child) == CHILDID_SELF) return AccessibleForwarding::accDoDefaultAction(child);
    return Guarded([&] {
      return WithItem(child, [&](const AccessibleItem& item) {
        if (item.action.empty()) return DISP_E_MEMBERNOTFOUND;
        // Only the item's index is posted: child id 3 travels as 2. S_OK therefore means that the
        // action is queued, not that it has run.
        return PostMessageA(window_, ActionMessage(), static_cast<WPARAM>(ChildIdOf(child) - 1), 0) ? S_OK : E_FAIL;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (ChildIdOf(child) == CHILDID_SELF) return AccessibleForwarding::accLocation(left, top, width, height, child);
    return Guarded([&] {
      // The item's rectangle holds edges while the client wants sizes: left 100 and right 180 give
      // a width of 80.
      return WithItem(child, [&](const AccessibleItem& item) {
        *left = item.screen.left;
        *top = item.screen.top;
        *width = item.screen.right - item.screen.left;
        *height = item.screen.bottom - item.screen.top;
        return S_OK;
      });
    });
  }

  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!child) return E_POINTER;
    return Guarded([&] {
      // The narrowest answer wins: first an item marked as focused, then the client when the focus
      // is in the window, and last whatever the system says.
      std::vector<AccessibleItem> items = Items();
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].state & STATE_SYSTEM_FOCUSED) {
          SetVariantI4(child, static_cast<LONG>(i + 1));
          return S_OK;
        }
      }
      if (FocusWithin()) {
        SetVariantI4(child, CHILDID_SELF);
        return S_OK;
      }
      return AccessibleForwarding::get_accFocus(child);
    });
  }

  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    if (!children) return E_POINTER;
    // Emptied before the provider is asked, so that both no selection and a failure leave a
    // VARIANT that holds nothing.
    children->vt = VT_EMPTY;
    return Guarded([&] {
      // At most one item is selected at a time: the recorded season.
      std::vector<AccessibleItem> items = Items();
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].state & STATE_SYSTEM_SELECTED) {
          SetVariantI4(children, static_cast<LONG>(i + 1));
          return S_OK;
        }
      }
      return S_FALSE;
    });
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    return Guarded([&] {
      LONG from = ChildIdOf(start);
      LONG count = static_cast<LONG>(Items().size());
      LONG to = 0;
      if (from == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD) to = 1;
        else if (direction == NAVDIR_LASTCHILD) to = count;
        else return AccessibleForwarding::accNavigate(direction, start, end);
      } else if (from >= 1 && from <= count) {
        if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT) to = from + 1;
        else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT) to = from - 1;
        else return E_INVALIDARG;
      } else {
        return E_INVALIDARG;
      }
      // With three items, a step on from child 3 gives 4 and a step back from child 1 gives 0;
      // both end here with `end` left empty. So does an empty list, whose first child would be 1
      // and whose last is 0.
      if (to < 1 || to > count) return S_FALSE;
      SetVariantI4(end, to);
      return S_OK;
    });
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    return Guarded([&] {
      int index = link_->provider->ItemAt(POINT{x, y});
      // ItemAt can be overridden and the list is fetched separately, so the index is checked
      // against the list as it is now. A point on no item goes to the system's object.
      if (index >= 0 && index < static_cast<int>(Items().size())) {
        SetVariantI4(child, static_cast<LONG>(index + 1));
        return S_OK;
      }
      return AccessibleForwarding::accHitTest(x, y, child);
    });
  }

  // Whether the keyboard's focus is on the window or on a control inside it.
  bool FocusWithin() const {
    // GetFocus sees only the calling thread's focus, so the answer is false while another thread's
    // window has the keyboard.
    HWND focus = GetFocus();
    return focus && (focus == window_ || IsChild(window_, focus));
  }
  bool ItemFocused() {
    for (const AccessibleItem& item : Items()) {
      if (item.state & STATE_SYSTEM_FOCUSED) return true;
    }
    return false;
  }

 private:
  // No failure leaves a COM call; a window gone answers as COM's objects
  // of a gone server do.
  template <typename Call>
  HRESULT Guarded(Call call) {
    // The calls passed in use the provider without a test of their own, so anything that reads it
    // has to run through here.
    if (!link_->provider) return RPC_E_DISCONNECTED;
    try {
      return call();
    } catch (const std::exception&) {
      return E_FAIL;
    }
  }

  std::vector<AccessibleItem> Items() const { return link_->provider->Items(); }

  // Gives a copy, since the list itself is gone on return. CHILDID_SELF (0) and the -1 of a
  // VARIANT that is no number both lie below 1 and give nothing, so a method that answers for the
  // client must do so before it comes here.
  std::optional<AccessibleItem> Item(const VARIANT& child) const {
    LONG id = ChildIdOf(child);
    std::vector<AccessibleItem> items = Items();
    if (id < 1 || id > static_cast<LONG>(items.size())) return std::nullopt;
    return items[static_cast<size_t>(id - 1)];
  }

  template <typename Use>
  HRESULT WithItem(const VARIANT& child, Use use) const {
    std::optional<AccessibleItem> item = Item(child);
    return item ? use(*item) : E_INVALIDARG;
  }

  HWND window_;
  std::shared_ptr<AccessibleClient::Link> link_;
};

}  // namespace

AccessibleClient::AccessibleClient() : link_(std::make_shared<Link>()) {}
// Objects that clients still hold see the null through the shared link and answer
// RPC_E_DISCONNECTED in place of calling a dead provider.
AccessibleClient::~AccessibleClient() { link_->provider = nullptr; }

// The provider must stay alive until it is replaced, set to null or this client is destroyed. Null
// makes Handle leave each message to the window.
void AccessibleClient::SetProvider(AccessibleProvider* provider) { link_->provider = provider; }

bool AccessibleClient::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (!link_->provider) return false;
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    // The new object's first reference passes to AnswerGetObject, so there is nothing to release
    // here.
    result = AnswerGetObject(new AccessibleTreeObject(window, link_), wParam);
    return true;
  }
  if (message == ActionMessage()) {
    // A window that takes no input (a modal box or a command of its own
    // is running) runs no action either, as it would take no click.
    if (IsWindowEnabled(window)) link_->provider->DoDefaultAction(static_cast<size_t>(wParam));
    // The message counts as handled even when the window was disabled: the action is dropped, not
    // kept for later.
    result = 0;
    return true;
  }
  return false;
}

// Index 0 is announced as child id 1, the tree's own numbering, so a client that asks back with
// that id reaches the same item.
void AccessibleClient::NotifyFocus(HWND window, size_t index) {
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, static_cast<LONG>(index + 1));
}

// The two events say different things: the first that the set of children may differ, the second
// that names must be read again.
void AccessibleClient::NotifyChanged(HWND window) {
  NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

int AccessibleProvider::ItemAt(POINT screen) const {
  std::vector<AccessibleItem> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    // PtInRect leaves out the right and bottom edges, so a point where two adjoining items meet
    // belongs to one of them only; where items overlap, the earlier in the list wins.
    if (PtInRect(&items[i].screen, screen)) return static_cast<int>(i);
  }
  return -1;
}

std::vector<AccessibleItem> AccessiblePicture::Items() const {
  RECT place{};
  GetWindowRect(picture_.Handle(), &place);
  // The place is read at each call and so follows the window when it moves. The two empty texts
  // mean no action and no description, so asking for the default action gives
  // DISP_E_MEMBERNOTFOUND.
  return {{name_, ROLE_SYSTEM_GRAPHIC, STATE_SYSTEM_READONLY, place, "", ""}};
}

}  // namespace mirel::ui
