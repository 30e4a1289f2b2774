/* An LD_PRELOAD library that makes one call of a program fail, for fault-injection tests:
 *   BIVAK_FAIL_PATHS=/dir1:/dir2   only files under these folders count (relative paths are
 *                                  taken from the current folder)
 *   BIVAK_FAIL=KIND:N:ERRNO        the N-th counted call of KIND (open, counting openat too,
 *                                  read, write or close) fails with that errno (a number);
 *                                  N = 0 fails none
 *   BIVAK_FAIL_COUNTS=FILE         at exit, "open R read R write R close R": the calls counted
 * A failing close still closes the descriptor, as Linux does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

/* The open, read, write and close functions here take the place of the C library's and pass calls
   on through pointers from dlsym. An open decides by path whether the file counts and marks its
   descriptor in tracked; read, write and close go by that mark alone. FailsNow numbers the counted
   calls of each kind and picks the one to fail. WriteCounts reports the totals at the end. */
enum { kOpen, kRead, kWrite, kClose, kKinds };
/* Indexed by the enum above, so both must keep the same order. */
static const char* const kKindNames[kKinds] = {"open", "read", "write", "close"};

enum { kMaxTracked = 4096 };
static unsigned char tracked[kMaxTracked]; /* descriptors of counted files */
static long counts[kKinds];
/* -1 matches no kind: calls are counted, but none fails unless BIVAK_FAIL names a kind. */
static int fail_kind = -1;
static long fail_at = 0;
static int fail_errno = EIO;
static int configured = 0;

static void Configure(void) {
  /* BIVAK_FAIL is read once, at the first counted call, so later changes to it have no effect;
     BIVAK_FAIL_PATHS is read again at each open. */
  if (configured) return;
  configured = 1;
  const char* fail = getenv("BIVAK_FAIL");
  if (fail == NULL) return;
  for (int kind = 0; kind < kKinds; ++kind) {
    const size_t length = strlen(kKindNames[kind]);
    /* With "read:3:5" the kind is kRead, fail_at becomes 3, strtol stops at the second colon and
       fail_errno becomes 5. With "open:0" there is no second colon and EIO stays. */
    if (strncmp(fail, kKindNames[kind], length) == 0 && fail[length] == ':') {
      char* end = NULL;
      fail_kind = kind;
      fail_at = strtol(fail + length + 1, &end, 10);
      if (end != NULL && *end == ':') fail_errno = atoi(end + 1);
    }
  }
}

/* Whether `path` lies under one of BIVAK_FAIL_PATHS. */
static int Counted(const char* path) {
  const char* folders = getenv("BIVAK_FAIL_PATHS");
  if (folders == NULL || path == NULL) return 0;
  char full[8192];
  if (path[0] == '/') {
    snprintf(full, sizeof full, "%s", path);
  } else {
    char here[4096];
    if (getcwd(here, sizeof here) == NULL) return 0;
    snprintf(full, sizeof full, "%s/%s", here, path);
  }
  while (*folders != '\0') {
    const char* colon = strchr(folders, ':');
    const size_t length = colon != NULL ? (size_t)(colon - folders) : strlen(folders);
    /* The match must end at a whole path part: /tmp/a covers /tmp/a and /tmp/a/x but not /tmp/ab.
       Folders are therefore given without a slash at the end. Empty entries are passed over. */
    if (length > 0 && strncmp(full, folders, length) == 0 &&
        (full[length] == '/' || full[length] == '\0'))
      return 1;
    if (colon == NULL) break;
    folders = colon + 1;
  }
  return 0;
}

/* Whether `path`, opened in the folder open as `folder`, lies under BIVAK_FAIL_PATHS. */
static int CountedAt(int folder, const char* path) {
  if (folder == AT_FDCWD || path == NULL || path[0] == '/') return Counted(path);
  char link[64];
  char where[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
  /* readlink adds no terminator, so one byte is kept back for it. */
  const ssize_t length = readlink(link, where, sizeof where - 1);
  if (length <= 0) return 0;
  where[length] = '\0';
  char full[8192];
  snprintf(full, sizeof full, "%s/%s", where, path);
  return Counted(full);
}

static int FailsNow(int kind) {
  Configure();
  /* Counting comes before the comparison, so the first call is number 1. */
  ++counts[kind];
  if (kind == fail_kind && counts[kind] == fail_at) {
    errno = fail_errno;
    return 1;
  }
  return 0;
}

static int IsTracked(int descriptor) {
  return descriptor >= 0 && descriptor < kMaxTracked && tracked[descriptor];
}

static int OpenCounted(const char* name, int (*real)(const char*, int, ...), const char* path,
                       int flags, mode_t mode) {
  (void)name;
  const int counted = Counted(path);
  /* Returning before the real open means that a failed call neither creates nor truncates the
     file. */
  if (counted && FailsNow(kOpen)) return -1;
  const int descriptor = real(path, flags, mode);
  /* Written for uncounted files too, so that a reused descriptor number does not keep an older
     file's mark. */
  if (descriptor >= 0 && descriptor < kMaxTracked) tracked[descriptor] = (unsigned char)counted;
  return descriptor;
}

/* A macro because va_start has to stand in the variadic function itself. */
#define MODE_ARGUMENT(flags, mode)                  \
  mode_t mode = 0;                                  \
  if ((flags) & (O_CREAT | O_TMPFILE)) {            \
    va_list arguments;                              \
    va_start(arguments, flags);                     \
    mode = (mode_t)va_arg(arguments, unsigned int); \
    va_end(arguments);                              \
  }

int open(const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  static int (*real)(const char*, int, ...);
  /* RTLD_NEXT searches the libraries after this one; a plain lookup could find this very function
     and call it without end. */
  if (real == NULL) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  return OpenCounted("open", real, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  static int (*real)(const char*, int, ...);
  if (real == NULL) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
  return OpenCounted("open64", real, path, flags, mode);
}

static int OpenAtCounted(int (*real)(int, const char*, int, ...), int folder, const char* path,
                         int flags, mode_t mode) {
  const int counted = CountedAt(folder, path);
  if (counted && FailsNow(kOpen)) return -1;
  const int descriptor = real(folder, path, flags, mode);
  if (descriptor >= 0 && descriptor < kMaxTracked) tracked[descriptor] = (unsigned char)counted;
  return descriptor;
}

int openat(int folder, const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  static int (*real)(int, const char*, int, ...);
  if (real == NULL) real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
  return OpenAtCounted(real, folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  MODE_ARGUMENT(flags, mode);
  static int (*real)(int, const char*, int, ...);
  if (real == NULL) real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat64");
  return OpenAtCounted(real, folder, path, flags, mode);
}

ssize_t read(int descriptor, void* buffer, size_t count) {
  static ssize_t (*real)(int, void*, size_t);
  if (real == NULL) real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  /* The failure replaces the real call, so no bytes are read and the file position stays put. */
  if (IsTracked(descriptor) && FailsNow(kRead)) return -1;
  return real(descriptor, buffer, count);
}

ssize_t write(int descriptor, const void* buffer, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (real == NULL) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (IsTracked(descriptor) && FailsNow(kWrite)) return -1;
  return real(descriptor, buffer, count);
}

int close(int descriptor) {
  static int (*real)(int);
  if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "close");
  const int counted = IsTracked(descriptor);
  /* Cleared before the real close, because after it another thread may be given the same number,
     and its new mark would be wiped. */
  if (counted) tracked[descriptor] = 0;
  const int result = real(descriptor);
  /* Decided after the real close, so that the errno set by FailsNow is not overwritten by that
     call. */
  if (counted && FailsNow(kClose)) return -1;
  return result;
}

/* Runs at a normal exit; a process ended by a signal or by _exit writes no counts. Mode "w"
   replaces the file, so of several processes sharing it the last to finish leaves its counts. */
__attribute__((destructor)) static void WriteCounts(void) {
  const char* path = getenv("BIVAK_FAIL_COUNTS");
  if (path == NULL) return;
  FILE* file = fopen(path, "w");
  if (file == NULL) return;
  fprintf(file, "open %ld read %ld write %ld close %ld\n", counts[kOpen], counts[kRead],
          counts[kWrite], counts[kClose]);
  fclose(file);
}
