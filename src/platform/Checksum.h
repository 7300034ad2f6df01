#pragma once
// The checksum the record keeps of each file the program writes: SHA-256,
// computed by the system's own cryptographic provider from the bytes as
// they pass, so that telling later whether a file is still the one written
// needs no record of its bytes.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>

namespace mirel {

class Checksum {
 public:
  // Throws a Failure when the system offers no SHA-256.
  Checksum();
  ~Checksum();
  Checksum(const Checksum&) = delete;
  Checksum& operator=(const Checksum&) = delete;

  // Forgets what was added: a copy that failed half-way leaves its bytes
  // in the sum otherwise.
  void Restart();
  void Add(const char* bytes, size_t count);
  // The sum of every byte added since the making or the last Text, as 64
  // upper-case hexadecimal digits; the next Add begins a new sum.
  std::string Text();

 private:
  void Begin();
  void* algorithm_ = nullptr;
  void* hash_ = nullptr;
};

// A Checksum summed on a thread of its own, a block at a time, while the
// copy reads and writes the next: the system's SHA-256 takes about as long
// as the copy itself under Wine, and done in turn with it would add half
// again to every install. One block is in its hands at a time; the copy
// gives it blocks in order and reuses a block's bytes only once it is done.
class BackgroundChecksum {
 public:
  BackgroundChecksum();
  // Waits for the block in hand, then ends the thread.
  ~BackgroundChecksum();
  BackgroundChecksum(const BackgroundChecksum&) = delete;
  BackgroundChecksum& operator=(const BackgroundChecksum&) = delete;

  // Waits for the block before, then hands over count bytes, which must
  // stay as they are until the block is done. With sum given, they end a
  // file: once summed, its sum goes there (and the next block begins a new
  // one); sum must stay until then. The block's ticket, for WaitFor. A
  // failure of the thread's work is thrown here or by WaitFor, and by
  // every call after it.
  uint64_t Add(const char* bytes, size_t count, std::string* sum = nullptr);
  // Waits until the block of the ticket, and every one before it, is done.
  void WaitFor(uint64_t ticket);
  // The same, for a copy that is given up: whatever became of the block.
  void WaitQuietlyFor(uint64_t ticket) noexcept;
  // Waits for the block in hand and forgets the sum begun: the copy it was
  // for failed before its last block.
  void Restart() noexcept;

 private:
  void Run();
  // With lock_ held: until the ticket's block is done.
  void WaitLocked(uint64_t ticket);

  Checksum checksum_;
  SRWLOCK lock_ = SRWLOCK_INIT;
  CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
  const char* bytes_ = nullptr;
  size_t count_ = 0;
  std::string* sum_ = nullptr;
  uint64_t handed_ = 0;  // blocks handed over
  uint64_t done_ = 0;    // blocks done
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace mirel
