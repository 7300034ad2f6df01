#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Checksum.h"
#include "platform/FileWriting.h"
#include "platform/Handles.h"

namespace mirel {

// Room for the bytes of a copy, kept from file to file of a run, and the
// checksum of the bytes as they pass. A megabyte takes the disc's files in
// one read each; its pages are only touched as far as the largest file
// reaches. There are two such blocks: one is summed on the checksum's
// thread while the copy reads into the other.
class CopyBuffer {
 public:
  static constexpr size_t kBytes = 1 << 20;
  CopyBuffer() : bytes_(new char[2 * kBytes]) {}
  // The block that is free now (not in the background checksum's hands).
  char* Data() const { return bytes_.get() + (next_ ? kBytes : 0); }
  // Summed in turn by whoever asks: for the files read only to be checked.
  Checksum& Sum() { return sum_; }
  // Hands the count bytes at Data() to the background checksum, to end the
  // file's sum at sum when given, and makes the other block the free one;
  // the block's ticket (BackgroundChecksum::Add).
  uint64_t HandOver(size_t count, std::string* sum);
  // The background checksum, started on its first use.
  BackgroundChecksum& Background();

 private:
  std::unique_ptr<char[]> bytes_;
  bool next_ = false;
  Checksum sum_;
  std::unique_ptr<BackgroundChecksum> background_;
};

// A copy made whole under its temporary name: its bytes and their
// checksum.
struct CopiedFile {
  std::string temporary;
  uint64_t size = 0;
  std::string sum;
};

// Told the name of a temporary file as soon as it exists, before a byte is
// written into it, so that a record of it can be kept.
using TemporaryMade = std::function<void(const std::string& temporary)>;
// Told, after each block of a copy, how many bytes of the file are written.
using BlockCopied = std::function<void(uint64_t bytesOfFile)>;

// Renames a file just copied, through its handle that is still open, to
// the name to (a full path, on the same volume); refuses a file of that
// exact name. Under Wine a name that differs only in letter case is not
// refused, so whoever renames looks for the target first.
using RenameOpenCopy = std::function<void(const std::string& to)>;
// Told, once a copy is whole and before it is closed, what it is and how to
// rename it; whatever it does happens before the close.
using BeforeClosing = std::function<void(const CopiedFile& copied, const RenameOpenCopy& renameTo)>;

// The stem of the program's own temporary files: "mirXXXX.tmp", beside
// the file each one is to become.
constexpr const char* kCopyStem = "mir";

// A copy of source into a new temporary file beside target, in target's
// folder; target itself is not touched. The copy has normal attributes
// (read-only, hidden, system and archive cleared) and the source's time of
// last change. Its bytes are all written by the time the constructor
// returns, in blocks of CopyBuffer::kBytes with afterBlock called after
// each; their sum may still be under way on the buffer's thread, so that
// the next file can be copied meanwhile, and Finish waits for it. The file
// stays open until Finish. A failure, or an exception from a callback,
// stops at once and deletes the temporary file again; so does a copy
// dropped before Finish.
class TemporaryCopy {
 public:
  TemporaryCopy(const std::string& source, const std::string& target, CopyBuffer& buffer,
                const TemporaryMade& made, const BlockCopied& afterBlock);
  ~TemporaryCopy();
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;

  const std::string& Temporary() const { return temporary_.Path(); }
  // Waits for the sum, then gives the copy's path, size and sum.
  // beforeClosing, when given, is called with the copy whole and still
  // open: a rename through the open handle saves the system an open, a
  // question and a close of the file by name, which under Wine are a round
  // trip to its server each. An exception from it closes the file and
  // leaves it, under whichever name it has, to the one that recorded it.
  CopiedFile Finish(const BeforeClosing& beforeClosing = BeforeClosing());

 private:
  CopyBuffer& buffer_;
  PendingFile temporary_;
  UniqueFile to_;
  uint64_t size_ = 0;
  // Where the background checksum puts the sum: it must not move.
  std::unique_ptr<std::string> sum_;
  uint64_t ticket_ = 0;  // of the last block, once handed over

};

// A TemporaryCopy finished at once.
CopiedFile CopyToTemporaryBeside(const std::string& source, const std::string& target, CopyBuffer& buffer,
                                 const TemporaryMade& made, const BlockCopied& afterBlock,
                                 const BeforeClosing& beforeClosing = BeforeClosing());

// The same for bytes in memory: a new temporary file beside target that
// holds them, with normal attributes.
CopiedFile WriteTemporaryBeside(const std::string& target, const std::string& bytes, const TemporaryMade& made,
                                Checksum& sum);

// Renames the file open at handle (opened with DELETE access) to the name
// to, a full path on the same volume; refuses a file of that exact name
// (FileAlreadyExists) unless replacing. Whatever the file's name was, the
// file renamed is the one open: no other can take its name meanwhile.
void RenameOpenFile(HANDLE file, const std::string& from, const std::string& to, bool replacing = false);

// Renames a file in its folder (or anywhere on its volume). RenameReplacing
// takes the place of a file already at to; RenameFile refuses one.
void RenameReplacing(const std::string& from, const std::string& to);
void RenameFile(const std::string& from, const std::string& to);

// Whether a file (not a folder) is at path, hidden and system ones too.
bool FileIsThere(const std::string& path);
// Whether a folder, or a link to one, is at path, hidden and system ones
// too.
bool FolderIsThere(const std::string& path);

// path with its last name spelt as the file system stores it: the letter
// case of "C:\FS6\PILOTS\mirel.cfg" may be "Mirel.Cfg". A path that
// names nothing is given back as it is.
std::string StoredPath(const std::string& path);

// Deletes a file whatever its attributes: a read-only one is made normal
// first.
void DeleteAnyFile(const std::string& path);

// A file made anew (nothing of its name may be there) that is only ever
// added to, each addition handed to the system at once. Others may read it
// meanwhile. A failure to make or to add is a Failure; a file whose making
// failed is not left behind.
class AppendOnlyFile {
 public:
  explicit AppendOnlyFile(const std::string& path, const std::string& firstBytes);
  AppendOnlyFile(const AppendOnlyFile&) = delete;
  AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;
  void Append(const std::string& bytes);
  // Closes the file, reporting a failure; nothing more can be added.
  void Close();
  // Closes the file and deletes it.
  void Delete();

 private:
  std::string path_;
  UniqueFile file_;
};

// Thin checked wrappers: each throws a Failure when the system refuses.
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

// The size of a file in bytes; 0 for a path that names no file.
uint64_t FileSizeOf(const std::string& path);

}  // namespace mirel
