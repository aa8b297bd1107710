// Runs the harnesses of fuzz/ without libFuzzer: `fuzz_replay <harness> <repository root>` feeds the
// harness every input it is seeded with (the files of fuzz/corpus/<harness>/ and the files
// fuzz/seeds.txt names for it), one after the other, in one process. The test run builds it with the
// normal compiler, so that a harness that no longer compiles, a seed that no longer exists and a kept
// reproducer that faults again are all seen there; scripts/fuzz does the fuzzing itself.
#include "replay_harnesses.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const ReplayHarness *FindHarness(const std::string &name)
{
    for (const ReplayHarness &harness : ReplayHarnesses)
        if (name == harness.Name)
            return &harness;
    return nullptr;
}

// The corpus folder's files, in name order so that a run can be repeated.
std::vector<fs::path> CorpusFiles(const fs::path &folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The seed files fuzz/seeds.txt names for the harness: lines "<harness> <path from the root>", with
// empty lines and lines starting with '#' left out.
std::vector<fs::path> NamedSeeds(const fs::path &root, const std::string &name)
{
    std::vector<fs::path> files;
    std::ifstream list(root / "fuzz" / "seeds.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string harness, path;
        if (!(words >> harness) || harness.front() == '#' || harness != name || !(words >> path))
            continue;
        files.push_back(root / path);
    }
    return files;
}

bool ReadWholeFile(const fs::path &path, std::vector<uint8_t> &bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <harness> <repository root>\n", argv[0]);
        return 2;
    }
    const ReplayHarness *harness = FindHarness(argv[1]);
    if (!harness) {
        std::fprintf(stderr, "no harness %s\n", argv[1]);
        return 2;
    }
    const fs::path root(argv[2]);
    std::vector<fs::path> inputs = CorpusFiles(root / "fuzz" / "corpus" / harness->Name);
    const std::vector<fs::path> seeds = NamedSeeds(root, harness->Name);
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "%s has no seed: add files to fuzz/corpus/%s/ or lines to fuzz/seeds.txt\n",
                     harness->Name, harness->Name);
        return 1;
    }
    std::vector<uint8_t> bytes;
    for (const fs::path &input : inputs) {
        if (!ReadWholeFile(input, bytes)) {
            std::fprintf(stderr, "cannot read the seed %s\n", input.c_str());
            return 1;
        }
        std::printf("%s: %s (%zu bytes)\n", harness->Name, input.filename().c_str(), bytes.size());
        std::fflush(stdout);
        harness->TestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", harness->Name, inputs.size());
    return 0;
}
