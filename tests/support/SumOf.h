#pragma once
// The checksum the record keeps of a file, for bytes a test writes itself.
#include <string>

#include "platform/Checksum.h"

namespace mirel::testing {

inline std::string SumOf(const std::string& bytes) {
  Checksum sum;
  sum.Add(bytes.data(), bytes.size());
  return sum.Text();
}

}  // namespace mirel::testing
