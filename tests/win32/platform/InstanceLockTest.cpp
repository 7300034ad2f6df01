#include "platform/InstanceLock.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/Handles.h"

namespace mirel {
namespace {

// The other process that holds a lock is this program started again with
// MIREL_LOCK_HOLDER set to the name: it takes the mutex, says so through
// the event "<name>-ready" and holds it until "<name>-release" is set, then
// lets it go and waits to be ended.
constexpr const char* kHolderVariable = "MIREL_LOCK_HOLDER";

std::string Variable(const char* name) {
  char value[512] = "";
  DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

[[noreturn]] void HoldUntilReleased(const std::string& name) {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, name.c_str());
  if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) ExitProcess(2);
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, (name + "-ready").c_str());
  HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, (name + "-release").c_str());
  if (!ready || !release) ExitProcess(2);
  SetEvent(ready);
  WaitForSingleObject(release, INFINITE);
  ReleaseMutex(mutex);
  Sleep(INFINITE);
  ExitProcess(0);
}

// Runs before the tests do, in the holder only.
const bool kIsHolder = [] {
  const std::string name = Variable(kHolderVariable);
  if (!name.empty()) HoldUntilReleased(name);
  return false;
}();

// A name of this test's own, so that tests side by side never meet.
std::string NameFor(const char* what) {
  return std::string("Local\\MirelLockTest.") + what + "." + std::to_string(GetCurrentProcessId());
}

UniqueKernelHandle MakeEvent(const std::string& name) {
  UniqueKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
  EXPECT_TRUE(event) << "making the event " << name;
  return event;
}

// Another process holding the lock of that name, ended when this goes.
class OtherHolder {
 public:
  explicit OtherHolder(const std::string& name)
      : ready_(MakeEvent(name + "-ready")), release_(MakeEvent(name + "-release")) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\"";
    SetEnvironmentVariableA(kHolderVariable, name.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    BOOL made = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &started);
    SetEnvironmentVariableA(kHolderVariable, nullptr);
    EXPECT_TRUE(made) << "starting the holder";
    if (!made) return;
    process_.Reset(started.hProcess);
    UniqueKernelHandle thread(started.hThread);
    HANDLE either[] = {ready_.Get(), process_.Get()};
    EXPECT_EQ(WaitForMultipleObjects(2, either, FALSE, 60000), WAIT_OBJECT_0) << "the holder did not take the lock";
  }
  ~OtherHolder() { Kill(); }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

  void Release() { SetEvent(release_.Get()); }
  // As the task manager ends a process: it lets nothing go itself.
  void Kill() {
    if (!process_) return;
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), 60000);
    process_.Reset();
  }

 private:
  UniqueKernelHandle ready_;
  UniqueKernelHandle release_;
  UniqueKernelHandle process_;
};

TEST(InstanceLock, AFreeNameIsHeld) {
  InstanceLock lock(NameFor("free"));
  EXPECT_TRUE(lock.Held());
  EXPECT_TRUE(lock.CanWait());
}

TEST(InstanceLock, ANameAnotherProcessHoldsIsNotHeldUntilItIsLetGo) {
  const std::string name = NameFor("held");
  OtherHolder other(name);
  InstanceLock lock(name);
  EXPECT_FALSE(lock.Held());
  EXPECT_TRUE(lock.CanWait());
  EXPECT_FALSE(lock.WaitHeld(50));
  other.Release();
  EXPECT_TRUE(lock.WaitHeld(60000));
  EXPECT_TRUE(lock.Held());
}

// A launcher killed while it held the lock runs no more: its lock is taken,
// both by one that was waiting and by one made afterwards.
TEST(InstanceLock, ALockWhoseHolderWasKilledIsTaken) {
  {
    const std::string name = NameFor("killed-while-waiting");
    OtherHolder other(name);
    InstanceLock waiting(name);
    ASSERT_FALSE(waiting.Held());
    other.Kill();
    EXPECT_TRUE(waiting.WaitHeld(60000));
  }
  {
    const std::string name = NameFor("killed-before");
    OtherHolder other(name);
    // Keeps the mutex in being once its holder is gone, as a launcher
    // starting at that moment would.
    InstanceLock looking(name);
    ASSERT_FALSE(looking.Held());
    other.Kill();
    InstanceLock after(name);
    EXPECT_TRUE(after.Held());
  }
}

// An event of the lock's name makes the mutex impossible: no lock is held
// and there is none to wait for, so the caller must not take this start
// for the only one on the strength of the lock.
TEST(InstanceLock, ANameTakenByAnotherKindOfObjectIsNeitherHeldNorWaitedFor) {
  const std::string name = NameFor("event");
  UniqueKernelHandle event = MakeEvent(name);
  InstanceLock lock(name);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(lock.CanWait());
  EXPECT_FALSE(lock.WaitHeld(10));
}

}  // namespace
}  // namespace mirel
