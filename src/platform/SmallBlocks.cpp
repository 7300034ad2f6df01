// The program's operator new and delete, for the many small blocks that its
// texts take (a full-size scenery library alone holds some two thousand
// paths). The system heap that malloc reaches under Wine costs about as much
// for one such block as reading its bytes from the file; here a block comes
// from a free list or from the end of a chunk.
//
// Blocks of up to 256 bytes come in classes of 16 bytes, larger ones up to
// 1 MiB in classes of a power of two. A chunk of 64 KiB holds blocks of one
// class only; a block of 64 KiB or more is a chunk of its own, of its
// class's size. Chunks lie at 64 KiB boundaries (the system's allocation
// granularity), so a block's class is found from its address and blocks
// need no header; they keep the 16-byte alignment that operator new
// promises. Freed blocks are kept for reuse, never given back: the
// program's peak is small and the process is short-lived. That matters for
// the large ones most: the system heap hands a freed block of a few dozen
// KiB (a library file's bytes, its list of areas) back to the system and
// asks for it again at the next read, a round of page faults and calls
// into the kernel each time. Blocks above 1 MiB come from the C library,
// aligned as promised too (its plain malloc gives 8 bytes on a 32-bit
// system, half of what the compiler counts on).
#include <malloc.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr size_t kStepBytes = 16;
constexpr size_t kSteppedClasses = 16;  // 16 .. 256 bytes
constexpr size_t kLargestStepped = kSteppedClasses * kStepBytes;
constexpr unsigned kFirstDoubledShift = 9;  // 512 bytes
constexpr unsigned kLastDoubledShift = 20;  // 1 MiB
constexpr size_t kClasses = kSteppedClasses + (kLastDoubledShift - kFirstDoubledShift + 1);
constexpr size_t kLargestBlock = size_t{1} << kLastDoubledShift;
constexpr size_t kChunkBytes = 64 * 1024;
constexpr unsigned kChunkShift = 16;
static_assert(size_t{1} << kChunkShift == kChunkBytes, "chunks are found by address");
static_assert(sizeof(void*) == 4, "the table of chunks covers a 32-bit address space");
static_assert(kStepBytes % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0, "blocks keep operator new's alignment");
static_assert(kClasses < 256, "a class is one byte of the table");

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the rest of the newest chunk
  char* end = nullptr;
};

SizeClass classes[kClasses + 1];  // [0] unused
// The class of every 64 KiB of the address space where a chunk of ours
// starts; 0 elsewhere. The program is 32-bit: 65,536 of them.
uint8_t chunkClass[size_t{1} << (32 - kChunkShift)];

// 1..16 for 16..256 bytes, then one class for each power of two.
size_t ClassOf(size_t size) {
  if (size <= kLargestStepped) return (size + kStepBytes - 1) / kStepBytes;
  unsigned shift = kFirstDoubledShift;
  while ((size_t{1} << shift) < size) ++shift;
  return kSteppedClasses + 1 + (shift - kFirstDoubledShift);
}

size_t BytesOf(size_t classIndex) {
  if (classIndex <= kSteppedClasses) return classIndex * kStepBytes;
  return size_t{1} << (kFirstDoubledShift + (classIndex - kSteppedClasses - 1));
}

// No thread of the program's allocates beside the window thread today, but
// a lock that is never contended costs little and keeps it safe.
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Lock {
 public:
  Lock() {
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Lock() { busy.clear(std::memory_order_release); }
};

void* ClassBlock(size_t classIndex) {
  Lock lock;
  SizeClass& sizeClass = classes[classIndex];
  if (FreeBlock* block = sizeClass.free) {
    sizeClass.free = block->next;
    return block;
  }
  const size_t bytes = BytesOf(classIndex);
  if (static_cast<size_t>(sizeClass.end - sizeClass.next) < bytes) {
    const size_t chunkBytes = bytes > kChunkBytes ? bytes : kChunkBytes;
    char* chunk = static_cast<char*>(VirtualAlloc(nullptr, chunkBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (chunk == nullptr) return nullptr;
    chunkClass[reinterpret_cast<uintptr_t>(chunk) >> kChunkShift] = static_cast<uint8_t>(classIndex);
    sizeClass.next = chunk;
    sizeClass.end = chunk + chunkBytes;
  }
  void* block = sizeClass.next;
  sizeClass.next += bytes;
  return block;
}

void* Allocate(size_t size) {
  if (size == 0) size = 1;
  void* block = size <= kLargestBlock ? ClassBlock(ClassOf(size))
                                      : _aligned_malloc(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  const size_t classIndex = chunkClass[reinterpret_cast<uintptr_t>(block) >> kChunkShift];
  if (classIndex == 0) {
    _aligned_free(block);
    return;
  }
  Lock lock;
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  freed->next = classes[classIndex].free;
  classes[classIndex].free = freed;
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
