/* A disc scratched part-way, as a file system: one file, mun_ptc.bin, of
 * 2,500 bytes, whose first 1,024 bytes read and whose rest fails with an
 * input/output error. Reads go straight through (direct_io), so that the
 * reader's own block sizes reach it and the page cache does not read ahead
 * into the scratch. Usage: scratched-disc MOUNTPOINT (runs until unmounted).
 */
#define FUSE_USE_VERSION 31
#include <errno.h>
#include <fuse.h>
#include <string.h>
#include <sys/stat.h>

static const char kName[] = "/mun_ptc.bin";
enum { kSize = 2500, kReadable = 1024 };

static char ByteAt(off_t offset) { return (char)(offset * 7 + offset / 1024 + 31); }

static int GetAttr(const char *path, struct stat *st, struct fuse_file_info *fi) {
  (void)fi;
  memset(st, 0, sizeof *st);
  if (strcmp(path, "/") == 0) {
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
  }
  if (strcmp(path, kName) == 0) {
    st->st_mode = S_IFREG | 0444;
    st->st_nlink = 1;
    st->st_size = kSize;
    return 0;
  }
  return -ENOENT;
}

static int ReadDir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset,
                   struct fuse_file_info *fi, enum fuse_readdir_flags flags) {
  (void)offset, (void)fi, (void)flags;
  if (strcmp(path, "/") != 0) return -ENOENT;
  fill(buffer, ".", NULL, 0, 0);
  fill(buffer, "..", NULL, 0, 0);
  fill(buffer, kName + 1, NULL, 0, 0);
  return 0;
}

static int Open(const char *path, struct fuse_file_info *fi) {
  if (strcmp(path, kName) != 0) return -ENOENT;
  if ((fi->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  fi->direct_io = 1;
  return 0;
}

static int Read(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *fi) {
  (void)fi;
  if (strcmp(path, kName) != 0) return -ENOENT;
  if (offset >= kSize) return 0;
  if ((off_t)size > kSize - offset) size = (size_t)(kSize - offset);
  if (offset + (off_t)size > kReadable) return -EIO;
  for (size_t i = 0; i < size; ++i) buffer[i] = ByteAt(offset + (off_t)i);
  return (int)size;
}

static const struct fuse_operations kOperations = {
    .getattr = GetAttr, .readdir = ReadDir, .open = Open, .read = Read,
};

int main(int argc, char *argv[]) { return fuse_main(argc, argv, &kOperations, NULL); }
