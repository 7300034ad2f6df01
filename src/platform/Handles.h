/*
 * One template holds a handle and closes it through a traits type, which supplies the handle type,
 * the value that means "none" and the closing call. Ownership passes on through Release, which
 * empties the giver, so a moved-from owner closes nothing.
 */
#pragma once
// Move-only owners of the kernel and registry handles the program opens, so that every
// handle is closed on every path, failures included.
#include <windows.h>

#include <utility>

namespace mirel {

template <typename Traits>
class UniqueResource {
 public:
  using Handle = typename Traits::Handle;

  UniqueResource() = default;
  explicit UniqueResource(Handle handle) : handle_(handle) {}
  ~UniqueResource() { Reset(); }

  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  UniqueResource(UniqueResource&& other) noexcept : handle_(other.Release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    // The other owner is emptied before the handle held here is closed.
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle Get() const { return handle_; }
  bool Valid() const { return handle_ != Traits::Invalid(); }
  explicit operator bool() const { return Valid(); }

  // The caller must close what this returns.
  Handle Release() { return std::exchange(handle_, Traits::Invalid()); }
  // Closes the old handle before taking the new one, so it must not be given the handle it already
  // holds: that would be closed and then kept.
  void Reset(Handle handle = Traits::Invalid()) {
    if (Valid()) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

struct FileHandleTraits {
  using Handle = HANDLE;
  // CreateFile reports failure with this value, not with null.
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { CloseHandle(h); }
};

struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  // A search handle needs FindClose; CloseHandle is not for it.
  static void Close(Handle h) { FindClose(h); }
};

struct KeyHandleTraits {
  using Handle = HKEY;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { RegCloseKey(h); }
};

// Process and thread handles: unlike files, a failed creation gives null.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { CloseHandle(h); }
};

using UniqueFile = UniqueResource<FileHandleTraits>;
using UniqueFind = UniqueResource<FindHandleTraits>;
using UniqueKey = UniqueResource<KeyHandleTraits>;
using UniqueKernelHandle = UniqueResource<KernelHandleTraits>;

}  // namespace mirel
