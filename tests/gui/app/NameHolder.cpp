// Another program that has taken a name the launcher uses: a mutex that it
// holds, or an event of that name. Prints "held" once it has the name and
// keeps it until it is ended. A name still left by a program ended just
// before is waited for, up to a minute.
// Usage: name_holder.exe mutex|event NAME
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "mutex") != 0 && std::strcmp(argv[1], "event") != 0)) {
    std::fprintf(stderr, "usage: name_holder.exe mutex|event NAME\n");
    return 2;
  }
  const bool mutex = std::strcmp(argv[1], "mutex") == 0;
  for (int tries = 0; tries < 600; ++tries) {
    HANDLE made = mutex ? CreateMutexA(nullptr, TRUE, argv[2]) : CreateEventA(nullptr, TRUE, FALSE, argv[2]);
    DWORD error = GetLastError();
    if (made && error != ERROR_ALREADY_EXISTS) {
      std::printf("held\n");
      std::fflush(stdout);
      Sleep(INFINITE);
    }
    if (made) CloseHandle(made);
    Sleep(100);
  }
  std::fprintf(stderr, "the name %s stayed taken\n", argv[2]);
  return 1;
}
