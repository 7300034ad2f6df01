/* A disc at CD-ROM speed, for the benchmark: a read-only view of a folder
 * tree as a FUSE file system, whose drive serves one request at a time,
 * waits 10 ms at each open of a file (a seek of the head) and gives its
 * bytes at 6.5 MB/s (a 40x drive's middle tracks; a real drive is faster
 * at the rim and slower at the hub). Listings and a file's attributes come
 * at once, as a drive keeps its directory in its cache. Reads go straight
 * through (direct_io), so that the page cache never hides the drive.
 * Usage: cd-disc FOLDER MOUNTPOINT [FUSE OPTIONS] (runs until unmounted). */
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static const double kBytesPerSecond = 6.5e6;
static const long kSeekNanoseconds = 10000000L;

static char folder[PATH_MAX];
static pthread_mutex_t drive = PTHREAD_MUTEX_INITIALIZER;

static void Wait(double seconds) {
  struct timespec wait = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
  while (nanosleep(&wait, &wait) < 0 && errno == EINTR) {
  }
}

static int Under(const char *path, char *full) {
  return snprintf(full, PATH_MAX, "%s%s", folder, path) < PATH_MAX ? 0 : -ENAMETOOLONG;
}

static int GetAttr(const char *path, struct stat *st, struct fuse_file_info *fi) {
  (void)fi;
  char full[PATH_MAX];
  int bad = Under(path, full);
  if (bad) return bad;
  if (lstat(full, st) < 0) return -errno;
  st->st_mode &= ~(mode_t)0222;
  return 0;
}

static int ReadDir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info *fi,
                   enum fuse_readdir_flags flags) {
  (void)offset, (void)fi, (void)flags;
  char full[PATH_MAX];
  int bad = Under(path, full);
  if (bad) return bad;
  DIR *dir = opendir(full);
  if (!dir) return -errno;
  for (struct dirent *entry; (entry = readdir(dir)) != NULL;) fill(buffer, entry->d_name, NULL, 0, 0);
  closedir(dir);
  return 0;
}

static int Open(const char *path, struct fuse_file_info *fi) {
  if ((fi->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  char full[PATH_MAX];
  int bad = Under(path, full);
  if (bad) return bad;
  pthread_mutex_lock(&drive);
  Wait((double)kSeekNanoseconds / 1e9);
  int fd = open(full, O_RDONLY);
  pthread_mutex_unlock(&drive);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  fi->direct_io = 1;
  return 0;
}

static int Read(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *fi) {
  (void)path;
  pthread_mutex_lock(&drive);
  ssize_t got = pread((int)fi->fh, buffer, size, offset);
  if (got > 0) Wait((double)got / kBytesPerSecond);
  pthread_mutex_unlock(&drive);
  return got < 0 ? -errno : (int)got;
}

static int Release(const char *path, struct fuse_file_info *fi) {
  (void)path;
  close((int)fi->fh);
  return 0;
}

static const struct fuse_operations kOperations = {
    .getattr = GetAttr, .readdir = ReadDir, .open = Open, .read = Read, .release = Release,
};

int main(int argc, char *argv[]) {
  if (argc < 3) {
    fprintf(stderr, "usage: cd-disc FOLDER MOUNTPOINT [FUSE OPTIONS]\n");
    return 2;
  }
  if (!realpath(argv[1], folder)) {
    perror("cd-disc: the folder");
    return 2;
  }
  /* FUSE reads the program's name and its own options from what is left. */
  argv[1] = argv[0];
  return fuse_main(argc - 1, argv + 1, &kOperations, NULL);
}
