/*
 * Checks what an accessibility client, such as a screen reader, gets from a window that draws its
 * own controls. The tests ask through the IAccessible that oleacc hands out; the request reaches
 * TreeWindow as a message, its AccessibleClient answers, and the content comes from FakeProvider.
 * Child ids count from 1, with 0 for the window itself, while the provider's indexes count from 0.
 * Default actions pass through the message queue, so a test must pump messages before it sees
 * their effect. The last test covers standard controls, which keep the system's object and have
 * just their name or role replaced.
 */
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessibleText.h"
#include "ui/AccessibleName.h"
#include "ui/AccessibleTree.h"
#include "ui/Window.h"

namespace mirel {
namespace {

// The fields are public so that a test can change the answers between two calls. Each action adds
// its index to ran, so order and repeats show as well.
class FakeProvider : public ui::AccessibleProvider {
 public:
  std::string name;
  std::vector<ui::AccessibleItem> items;
  std::vector<size_t> ran;

  std::string Name() const override { return name; }
  std::vector<ui::AccessibleItem> Items() const override { return items; }
  void DoDefaultAction(size_t index) override { ran.push_back(index); }
};

class TreeWindow : public ui::Window {
 public:
  TreeWindow() {
    // The ampersand marks a shortcut letter; the name read from this caption must come without it.
    CreateWindowOf("MirelAccessibleTreeTest", 0, WS_OVERLAPPEDWINDOW, "The &caption", 10, 10, 300, 200, nullptr);
  }
  // Constructed before the constructor's body creates the window, so it is ready for messages sent
  // during creation.
  ui::AccessibleClient accessible;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT answer = 0;
    // The client sees each message first. Its answer counts when Handle returns true; everything
    // else goes on to the base class.
    if (accessible.Handle(Handle(), message, wParam, lParam, answer)) return answer;
    return Window::HandleMessage(message, wParam, lParam);
  }
};

// One reference to an object of oleacc's, given back at the end.
struct Held {
  // Null if the object could not be had. A copy of this struct would release the same reference
  // twice, so it is built in place and not passed around.
  IAccessible* object = nullptr;
  ~Held() {
    if (object) object->Release();
  }
  IAccessible* operator->() const { return object; }
};

// The caller owns the reference returned and puts it into a Held. After a failure the result is
// null.
IAccessible* ClientOf(HWND window) {
  void* object = nullptr;
  EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object), S_OK);
  return static_cast<IAccessible*>(object);
}

VARIANT Id(LONG id) { return testing::ChildVariant(id); }
std::string Text(BSTR text) { return testing::BstrText(text); }

// The result code is left out: a call that gives no name leaves the pointer null, and the text
// then shows that.
std::string NameOf(IAccessible* object, LONG id) {
  BSTR name = nullptr;
  object->get_accName(Id(id), &name);
  return Text(name);
}

// The member pointer lets role and state share one helper. An answer that is not a 32-bit integer
// comes back as -1, which matches no role or state expected here.
LONG NumberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* object, LONG id) {
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ((object->*get)(Id(id), &value), S_OK);
  return value.vt == VT_I4 ? value.lVal : -1;
}

// Returns as soon as the queue is empty and does not wait, so it runs what has been posted by
// then.
void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

class AccessibleTree : public ::testing::Test {
 protected:
  // The objects a test holds are released at the end of its body, before TearDown closes COM.
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    provider.name = "Product";
    // The order gives the ids: Credits is 1, Winter 2 and Picture 3. Each has a state or an empty
    // text that a test below depends on, so a change here reaches several of them.
    provider.items = {{"Credits", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, {100, 50, 199, 96}, "Press", ""},
                      {"Winter", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTED,
                       {200, 120, 248, 210}, "Press", "Puts winter in place"},
                      {"Picture", ROLE_SYSTEM_GRAPHIC, STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED,
                       {300, 300, 310, 320}, "", ""}};
    window.accessible.SetProvider(&provider);
  }
  void TearDown() override { CoUninitialize(); }

  // Declared before the window and so destroyed after it, because the window's client keeps a
  // pointer to it.
  FakeProvider provider;
  TreeWindow window;
};

TEST_F(AccessibleTree, ChildrenReadAsTheProviderDescribesThem) {
  Held client{ClientOf(window.Handle())};
  ASSERT_TRUE(client.object);
  LONG count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  for (LONG id = 1; id <= 3; ++id) {
    const ui::AccessibleItem& item = provider.items[static_cast<size_t>(id - 1)];
    SCOPED_TRACE(item.name);
    // Starts as a pointer that is not null, to show that the call clears it.
    IDispatch* object = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(client->get_accChild(Id(id), &object), S_FALSE);  // an element, not an object
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(NameOf(client.object, id), item.name);
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, client.object, id), item.role);
    EXPECT_EQ(NumberOf(&IAccessible::get_accState, client.object, id), item.state);
    LONG x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(client->accLocation(&x, &y, &w, &h, Id(id)), S_OK);
    // The provider gives edges, the interface wants width and height: Credits at 100, 50, 199, 96
    // must read as 100, 50, 99, 46.
    EXPECT_EQ((std::vector<LONG>{x, y, w, h}), (std::vector<LONG>{item.screen.left, item.screen.top,
                                                                  item.screen.right - item.screen.left,
                                                                  item.screen.bottom - item.screen.top}));
    BSTR action = nullptr;
    // An empty text is reported as S_FALSE with no string at all, as for Picture, and not as an
    // empty string.
    EXPECT_EQ(client->get_accDefaultAction(Id(id), &action), item.action.empty() ? S_FALSE : S_OK);
    EXPECT_EQ(Text(action), item.action.empty() ? "(none)" : item.action);
    BSTR description = nullptr;
    EXPECT_EQ(client->get_accDescription(Id(id), &description), item.description.empty() ? S_FALSE : S_OK);
    EXPECT_EQ(Text(description), item.description.empty() ? "(none)" : item.description);
  }
}

TEST_F(AccessibleTree, TheClientAreaIsNamedByTheProviderOrElseByTheSystem) {
  Held client{ClientOf(window.Handle())};
  EXPECT_EQ(NameOf(client.object, CHILDID_SELF), "Product");
  // The same object is asked again after the change, so it must take the name from the provider at
  // each call and not keep the first one.
  provider.name.clear();
  EXPECT_EQ(NameOf(client.object, CHILDID_SELF), "The caption");
  EXPECT_EQ(NumberOf(&IAccessible::get_accRole, client.object, CHILDID_SELF), ROLE_SYSTEM_CLIENT);
}

TEST_F(AccessibleTree, IdsOutsideTheChildrenAreRefused) {
  Held client{ClientOf(window.Handle())};
  // 4 is the first id past the three children. 0 is not in the list because it stands for the
  // window and is valid.
  for (LONG id : {-1L, 4L, 100L}) {
    SCOPED_TRACE(id);
    BSTR name = nullptr;
    EXPECT_EQ(client->get_accName(Id(id), &name), E_INVALIDARG);
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(client->get_accRole(Id(id), &role), E_INVALIDARG);
    EXPECT_EQ(client->accDoDefaultAction(Id(id)), E_INVALIDARG);
  }
}

TEST_F(AccessibleTree, NavigationRunsThroughTheChildrenInReadingOrder) {
  Held client{ClientOf(window.Handle())};
  struct Step {
    LONG direction;
    LONG from;
    LONG to;  // 0: nothing there
  };
  // Navigation does not wrap round: next after 3 and previous before 1 find nothing.
  const Step steps[] = {{NAVDIR_FIRSTCHILD, CHILDID_SELF, 1}, {NAVDIR_LASTCHILD, CHILDID_SELF, 3},
                        {NAVDIR_NEXT, 1, 2},        {NAVDIR_NEXT, 3, 0},
                        {NAVDIR_PREVIOUS, 2, 1},    {NAVDIR_PREVIOUS, 1, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.direction) + " from " + std::to_string(step.from));
    // A new variant for each step, so that an id from the step before cannot pass for an answer.
    VARIANT end;
    VariantInit(&end);
    EXPECT_EQ(client->accNavigate(step.direction, Id(step.from), &end), step.to ? S_OK : S_FALSE);
    EXPECT_EQ(end.vt, step.to ? VT_I4 : VT_EMPTY);
    if (step.to) {
      EXPECT_EQ(end.lVal, step.to);
    }
  }
}

TEST_F(AccessibleTree, FocusSelectionAndHitTestNameTheirChild) {
  Held client{ClientOf(window.Handle())};
  VARIANT found;
  VariantInit(&found);
  EXPECT_EQ(client->get_accFocus(&found), S_OK);
  // Focus and selection are found by the state flags: Picture carries the focused one, Winter the
  // selected one.
  EXPECT_EQ(found.lVal, 3);
  EXPECT_EQ(client->get_accSelection(&found), S_OK);
  EXPECT_EQ(found.lVal, 2);
  // The point lies within Winter's rectangle, 200 to 248 across and 120 to 210 down.
  EXPECT_EQ(client->accHitTest(220, 150, &found), S_OK);
  EXPECT_EQ(found.lVal, 2);
}

TEST_F(AccessibleTree, TheDefaultActionRunsFromTheQueueNotInsideTheCall) {
  Held client{ClientOf(window.Handle())};
  EXPECT_EQ(client->accDoDefaultAction(Id(2)), S_OK);
  // Still empty after the call has returned: an action run inside it would keep the calling client
  // waiting until it was done. Once pumped, id 2 arrives as index 1.
  EXPECT_TRUE(provider.ran.empty());
  Pump();
  EXPECT_EQ(provider.ran, (std::vector<size_t>{1}));

  // A window that takes no input takes no action either.
  EnableWindow(window.Handle(), FALSE);
  // The call still succeeds, but the action is dropped. The window is enabled again after the
  // pump, so that the queued message meets it disabled; had the action run, index 0 would follow
  // the 1.
  EXPECT_EQ(client->accDoDefaultAction(Id(1)), S_OK);
  Pump();
  EnableWindow(window.Handle(), TRUE);
  EXPECT_EQ(provider.ran, (std::vector<size_t>{1}));

  // Picture has no action text, so the refusal comes at once and nothing is queued.
  EXPECT_EQ(client->accDoDefaultAction(Id(3)), DISP_E_MEMBERNOTFOUND);
}

// A client may hold its reference for as long as it likes. The object must therefore outlive its
// tie to the provider and answer with an error instead of reaching for it.
TEST_F(AccessibleTree, AnObjectKeptAfterItsWindowLetGoAnswersThatItIsGone) {
  Held client{ClientOf(window.Handle())};
  window.accessible.SetProvider(nullptr);
  LONG count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

TEST(AccessibleName, AStandardControlIsReadByTheNameAndRoleGivenAndKeepsItsText) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    // The inner block releases the objects and destroys the windows before COM is closed.
    TreeWindow form;
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, form.Handle(), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    HWND button = CreateWindowExA(0, "BUTTON", "&Deutsch", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 110, 100, 20,
                                  form.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(list && button);
    ui::SetAccessibleName(list, "Folder", ROLE_SYSTEM_LIST);
    // An empty name gives the role alone; the button is then still named by its own text, without
    // the ampersand.
    ui::SetAccessibleName(button, "", ROLE_SYSTEM_PUSHBUTTON);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("C:\\"));
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("FS6"));
    // The list box is not sorted, so index 1 is the second string added, "FS6".
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);  // still the system's list

    Held listObject{ClientOf(list)};
    EXPECT_EQ(NameOf(listObject.object, CHILDID_SELF), "Folder");
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, listObject.object, CHILDID_SELF), ROLE_SYSTEM_LIST);
    BSTR value = nullptr;
    // No value was set for the list, so this one comes from the system's own object: the text of
    // the selected line.
    EXPECT_EQ(listObject->get_accValue(Id(CHILDID_SELF), &value), S_OK);
    EXPECT_EQ(Text(value), "FS6");
    Held buttonObject{ClientOf(button)};
    EXPECT_EQ(NameOf(buttonObject.object, CHILDID_SELF), "Deutsch");
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, buttonObject.object, CHILDID_SELF), ROLE_SYSTEM_PUSHBUTTON);
    // Destroyed with the form: the control lets its name go without harm.
  }
  CoUninitialize();
}

}  // namespace
}  // namespace mirel
