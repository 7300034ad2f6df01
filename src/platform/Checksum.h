#pragma once
// The checksum the record keeps of each file the program writes: SHA-256,
// computed by the system's own cryptographic provider from the bytes as
// they pass, so that telling later whether a file is still the one written
// needs no record of its bytes.
#include <cstddef>
#include <string>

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

}  // namespace mirel
