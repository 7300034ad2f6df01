// Times the program's registration of the add-on in a full-size scenery
// library (about 65,000 bytes, 1,900 entries) against its floor, and the
// in-memory part alone. Each round starts from the same file, written
// plainly and not timed; the series take turns within a round, so that a
// slower stretch of the disk or the processor hits all of them alike.
// Prints one line a series: its name and the median of its rounds in
// microseconds. Usage: library_bench FOLDER ROUNDS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/MessagePort.h"
#include "FullSizeLibrary.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "library/SceneryLibraryFile.h"
#include "platform/AtomicFile.h"
#include "platform/Handles.h"

namespace {

// Nothing may fail while timing.
class AbortingPort : public mirel::MessagePort {
 public:
  int ShowMessage(const std::string& text, unsigned, const std::string& title) override {
    std::fprintf(stderr, "unexpected box %s: %s\n", title.c_str(), text.c_str());
    std::exit(2);
  }
  [[noreturn]] void EndProgram(int) override { std::exit(3); }
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s failed: error %lu\n", what, GetLastError());
  std::exit(4);
}

void PlainWrite(const std::string& path, const std::string& bytes) {
  mirel::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD wrote = 0;
  if (!file || !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) ||
      wrote != bytes.size()) {
    Fail("the plain write");
  }
}

// The least a read of the whole file can do: open, size, one read, close.
std::string PlainRead(const std::string& path) {
  mirel::UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) Fail("the plain open");
  DWORD size = GetFileSize(file.Get(), nullptr);
  std::string bytes(size, '\0');
  DWORD got = 0;
  if (!ReadFile(file.Get(), &bytes[0], size, &got, nullptr) || got != size) Fail("the plain read");
  return bytes;
}

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

struct Series {
  const char* name;
  std::function<void()> prepare;  // not timed
  std::function<void()> run;
  std::vector<double> micros;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") {
    mirel::LibraryImage fullSize = bench::FullSizeLibrary();
    PlainWrite(argv[2], mirel::LayOutSceneryLibrary(fullSize));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--floor") {
    const double start = Now();
    mirel::WriteFileAtomically(argv[2], PlainRead(argv[2]));
    std::printf("floor %.1f\n", Now() - start);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: library_bench FOLDER ROUNDS\n");
    return 2;
  }
  const std::string path = std::string(argv[1]) + "\\bench-world.vis";
  const int rounds = std::atoi(argv[2]);

  mirel::LibraryImage fullSize = bench::FullSizeLibrary();
  const std::string original = mirel::LayOutSceneryLibrary(fullSize);
  const mirel::LibraryEntry addOn{30, 1, "C:\\FS6\\Mirel\\*.bgl", "Scenery Mirel V1.00"};
  AbortingPort port;
  // Images are made afresh each round, as in a run of the program, and
  // taken apart outside the timing: the program keeps its image to the end.
  std::unique_ptr<mirel::LibraryImage> image;
  auto freshImage = [&] {
    image.reset();
    image = std::make_unique<mirel::LibraryImage>();
  };
  std::string readBytes;  // the file as the program holds it after its read

  std::vector<Series> series;
  series.push_back({"register",
                    [&] {
                      freshImage();
                      PlainWrite(path, original);
                    },
                    [&] {
                      mirel::AddLibraryEntry(*image, path, addOn, port);
                      mirel::WriteSceneryLibrary(*image, path, port);
                    },
                    {}});
  series.push_back({"floor",
                    [&] { PlainWrite(path, original); },
                    [&] { mirel::WriteFileAtomically(path, PlainRead(path)); },
                    {}});
  series.push_back({"memory",
                    [&] {
                      freshImage();
                      readBytes = original;
                    },
                    [&] {
                      *image = mirel::ParseSceneryLibrary(std::move(readBytes));
                      mirel::PutLibraryEntry(*image, addOn);
                      mirel::LayOutSceneryLibrary(*image);
                    },
                    {}});

  for (int round = 0; round < rounds; ++round) {
    for (Series& s : series) {
      s.prepare();
      double start = Now();
      s.run();
      s.micros.push_back(Now() - start);
    }
  }
  if (image->EntryCount != 1901) Fail("the registration");
  DeleteFileA(path.c_str());

  std::printf("library %zu bytes %d entries %d rounds\n", original.size(), fullSize.EntryCount, rounds);
  for (const Series& s : series) std::printf("%s %.1f\n", s.name, Median(s.micros));
  return 0;
}
