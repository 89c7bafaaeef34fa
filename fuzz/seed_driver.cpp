// Runs a fuzz target over every file of the folders or files given, so that
// the targets build and run their seeds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void runFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path arg(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(arg))
        if (e.is_regular_file()) { runFile(e.path()); ++count; }
    } else {
      runFile(arg);
      ++count;
    }
  }
  // The run is whole: a target that ended the process at an earlier seed
  // leaves this file for ctest's entry to fail on (tests/tools/ran_to_end.sh).
  if (const char* whole = std::getenv("TEST_PREMATURE_EXIT_FILE")) std::remove(whole);
  std::printf("ran %d inputs\n", count);
  return count > 0 ? 0 : 1;
}
