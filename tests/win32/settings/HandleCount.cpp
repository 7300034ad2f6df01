/*
 * Counts this process's handles by having ntdll fill a buffer with the handle table of the whole
 * system and picking out the entries that carry the current process id.
 */
#include "HandleCount.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace mirel::testing {
namespace {

constexpr ULONG kSystemHandleInformation = 16;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

// Order and sizes of the fields must match what the system writes, or the loop would read wrong
// owners.
struct HandleEntry {
  ULONG ownerPid;
  BYTE objectType;
  BYTE flags;
  USHORT handleValue;
  PVOID object;
  ACCESS_MASK access;
};

struct HandleTable {
  ULONG count;
  HandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

}  // namespace

int OwnHandleCount() {
  auto query = reinterpret_cast<QuerySystemInformation>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) throw std::runtime_error("no NtQuerySystemInformation");
  std::vector<char> buffer(1 << 16);
  LONG status = kInfoLengthMismatch;
  while (status == kInfoLengthMismatch) {
    // Doubles before each call, so the first try has 128 KiB. The table can grow between calls,
    // hence the loop.
    buffer.resize(buffer.size() * 2);
    ULONG needed = 0;
    status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
  }
  if (status != 0) throw std::runtime_error("the handle table cannot be read");
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  int count = 0;
  for (ULONG i = 0; i < table->count; ++i) {
    if (table->entries[i].ownerPid == GetCurrentProcessId()) ++count;
  }
  return count;
}

}  // namespace mirel::testing
