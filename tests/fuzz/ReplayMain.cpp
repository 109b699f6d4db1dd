// Runs the frame fuzz check once over every file of the given folders (or
// files), as libFuzzer would replay them; a failed check aborts the process.

#include "FrameFuzz.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Reads the file whole and runs the check once; false only when the file cannot be opened, since a
// failed check aborts the process instead of returning.
bool runFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    // An empty file still runs, as a zero-length input.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}
} // namespace

// Exit status 2 for usage, a missing path or no inputs; 1 for an unreadable file; 0 after every
// input replayed.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s corpus-folder-or-file...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        // The error_code overloads make a path that cannot be checked fall to the "no such file"
        // branch instead of throwing.
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            // Only the folder's own regular files are taken; subfolders are not searched.
            for (const auto& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            files.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    // Sorting fixes the replay order whatever order the folder is listed in.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 2;
    }
    for (const fs::path& f : files) {
        if (!runFile(f))
            return 1;
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
