/*
 * Computes SHA-256 sums through the system's CNG provider, on the calling thread or on a worker.
 * Checksum keeps one provider handle for its life and makes a fresh hash for each sum.
 * BackgroundChecksum passes blocks through a single slot guarded by lock_: handed_ and done_ count
 * blocks in and out, and are equal when the worker has nothing to do. Each change of either count
 * wakes every waiter on changed_.
 */
#include "platform/Checksum.h"

#include <windows.h>
#include <bcrypt.h>

#include "common/Failure.h"

namespace mirel {
namespace {

constexpr ULONG kSumBytes = 32;

[[noreturn]] void Refused(NTSTATUS status, const std::string& what) {
  // Only the low 16 bits of the status are added to the base: 0xC0000008 adds 8.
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
    // A constructor that throws gets no destructor call, so the provider is closed here.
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
  // Cleared before Begin, which may throw: the destructor would otherwise destroy the same hash
  // twice.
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
  // A finished hash takes no more data, so the next sum needs a new one.
  Restart();
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (UCHAR byte : sum) {
    // High half first: the byte 0xA7 becomes "A7".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// thread_ is declared last, so the lock, the counts and checksum_ are ready before Run uses them.
BackgroundChecksum::BackgroundChecksum() : thread_([this] { Run(); }) {}

BackgroundChecksum::~BackgroundChecksum() {
  AcquireSRWLockExclusive(&lock_);
  WaitLocked(handed_);
  stop_ = true;
  WakeAllConditionVariable(&changed_);
  ReleaseSRWLockExclusive(&lock_);
  thread_.join();
}

void BackgroundChecksum::WaitLocked(uint64_t ticket) {
  while (done_ < ticket) SleepConditionVariableSRW(&changed_, &lock_, INFINITE, 0);
}

void BackgroundChecksum::Run() {
  AcquireSRWLockExclusive(&lock_);
  for (;;) {
    while (done_ == handed_ && !stop_) SleepConditionVariableSRW(&changed_, &lock_, INFINITE, 0);
    // stop_ ends the loop only when no block is in hand.
    if (done_ == handed_) break;
    const char* bytes = bytes_;
    const size_t count = count_;
    std::string* sum = sum_;
    const bool failed = failure_ != nullptr;
    // Hashing runs unlocked so that callers can reach the counts meanwhile; the slot stays
    // unchanged because Add waits for done_ before refilling it.
    ReleaseSRWLockExclusive(&lock_);
    std::exception_ptr failure;
    // After a failure the sum is no longer the bytes': every block after
    // it is passed over, and every wait throws.
    if (!failed) {
      try {
        checksum_.Add(bytes, count);
        if (sum != nullptr) *sum = checksum_.Text();
      } catch (...) {
        failure = std::current_exception();
      }
    }
    AcquireSRWLockExclusive(&lock_);
    if (failure) failure_ = failure;
    // Failed and passed-over blocks count as done too; otherwise their waiters would sleep
    // forever.
    ++done_;
    WakeAllConditionVariable(&changed_);
  }
  ReleaseSRWLockExclusive(&lock_);
}

uint64_t BackgroundChecksum::Add(const char* bytes, size_t count, std::string* sum) {
  AcquireSRWLockExclusive(&lock_);
  WaitLocked(handed_);
  const std::exception_ptr failure = failure_;
  if (!failure) {
    bytes_ = bytes;
    count_ = count;
    sum_ = sum;
    ++handed_;
    WakeAllConditionVariable(&changed_);
  }
  // The ticket is the count including this block: the first gets 1 and is done once done_ reaches
  // 1.
  const uint64_t ticket = handed_;
  ReleaseSRWLockExclusive(&lock_);
  if (failure) std::rethrow_exception(failure);
  return ticket;
}

void BackgroundChecksum::WaitFor(uint64_t ticket) {
  AcquireSRWLockExclusive(&lock_);
  WaitLocked(ticket);
  const std::exception_ptr failure = failure_;
  ReleaseSRWLockExclusive(&lock_);
  if (failure) std::rethrow_exception(failure);
}

void BackgroundChecksum::WaitQuietlyFor(uint64_t ticket) noexcept {
  AcquireSRWLockExclusive(&lock_);
  WaitLocked(ticket);
  ReleaseSRWLockExclusive(&lock_);
}

void BackgroundChecksum::Restart() noexcept {
  AcquireSRWLockExclusive(&lock_);
  WaitLocked(handed_);
  ReleaseSRWLockExclusive(&lock_);
  try {
    // With every block done the worker leaves checksum_ alone, so it can be restarted here without
    // the lock.
    checksum_.Restart();
  } catch (const Failure&) {
    // The next file's sum finds the hash gone and fails there.
  }
}

}  // namespace mirel
