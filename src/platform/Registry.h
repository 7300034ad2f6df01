#pragma once
// The three registry operations through which every access goes. None of
// them raises or shows anything: every failure is a false result, and a
// failed read leaves the caller's text exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mirel {

// A root key handle value, such as HKEY_LOCAL_MACHINE, as a 32-bit number.
using RegistryRoot = uintptr_t;
RegistryRoot LocalMachine();

bool RegWriteString(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                    const std::string& text);
// A number value (REG_DWORD), for the few values the system itself reads
// as numbers; true when it was set.
bool RegWriteNumber(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                    uint32_t number);
bool RegReadString(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                   std::string& text);
bool RegDeleteKeyTree(RegistryRoot root, const std::string& keyPath);

// The longest path the system's file functions take: MAX_PATH less its
// terminating zero.
constexpr size_t kLongestPath = 259;

// A string value that names a folder, as RegReadString reads it, except that
// a text longer than kLongestPath counts as absent: false, and text as it
// was. Such a record cannot name a folder; taken as one, every test and
// message made of it would fail or be unreadable, at every start.
bool RegReadPath(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                 std::string& text);

// Whether the key can be opened for reading; a deletion that gives false
// has failed only while this still holds.
bool RegKeyExists(RegistryRoot root, const std::string& keyPath);

// The part of a text before its first zero character.
std::string TextBeforeNul(const std::string& text);

}  // namespace mirel
