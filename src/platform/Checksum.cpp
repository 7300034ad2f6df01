#include "platform/Checksum.h"

#include <windows.h>
#include <bcrypt.h>

#include "common/Failure.h"

namespace mirel {
namespace {

constexpr ULONG kSumBytes = 32;

[[noreturn]] void Refused(NTSTATUS status, const std::string& what) {
  throw Failure(ErrorCode::SystemErrorBase + static_cast<int>(status & 0xFFFF),
                "The system refused to compute a checksum", what);
}

}  // namespace

Checksum::Checksum() {
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  NTSTATUS status = BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0);
  if (!BCRYPT_SUCCESS(status)) Refused(status, "opening SHA-256");
  algorithm_ = algorithm;
  try {
    Begin();
  } catch (const Failure&) {
    BCryptCloseAlgorithmProvider(algorithm, 0);
    throw;
  }
}

Checksum::~Checksum() {
  if (hash_) BCryptDestroyHash(static_cast<BCRYPT_HASH_HANDLE>(hash_));
  if (algorithm_) BCryptCloseAlgorithmProvider(static_cast<BCRYPT_ALG_HANDLE>(algorithm_), 0);
}

void Checksum::Begin() {
  BCRYPT_HASH_HANDLE hash = nullptr;
  NTSTATUS status = BCryptCreateHash(static_cast<BCRYPT_ALG_HANDLE>(algorithm_), &hash, nullptr, 0, nullptr, 0, 0);
  if (!BCRYPT_SUCCESS(status)) Refused(status, "beginning a checksum");
  hash_ = hash;
}

void Checksum::Restart() {
  BCryptDestroyHash(static_cast<BCRYPT_HASH_HANDLE>(hash_));
  hash_ = nullptr;
  Begin();
}

void Checksum::Add(const char* bytes, size_t count) {
  NTSTATUS status = BCryptHashData(static_cast<BCRYPT_HASH_HANDLE>(hash_),
                                   reinterpret_cast<PUCHAR>(const_cast<char*>(bytes)), static_cast<ULONG>(count), 0);
  if (!BCRYPT_SUCCESS(status)) Refused(status, "adding to a checksum");
}

std::string Checksum::Text() {
  UCHAR sum[kSumBytes];
  NTSTATUS status = BCryptFinishHash(static_cast<BCRYPT_HASH_HANDLE>(hash_), sum, kSumBytes, 0);
  if (!BCRYPT_SUCCESS(status)) Refused(status, "finishing a checksum");
  Restart();
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (UCHAR byte : sum) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace mirel
