// The save store loading four arbitrary files (the input cut at "\n----\n"), reading
// them, changing one value of each kind and saving: nothing may crash, and what it
// saved must load again.
#include "state/StorageManager.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// In memory where the system has a tmpfs: the store flushes every file it writes,
// which on a disk costs more than the input's whole load and save (the ordering of
// those flushes is tested on their own, not here).
std::filesystem::path scratchRoot()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

const std::string& folder()
{
    static const std::string path = [] {
        std::string pattern = (scratchRoot() / "peace-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Emptied for each input, so files saved by the previous one cannot influence this result.
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    for (const char* file : {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                             StorageManager::kStringFile}) {
        // Without a separator, substr takes all that is left and the remaining files are written
        // empty. The 6 below is the separator's length: in "1\n----\n2" the cut is at 1 and the
        // next part starts at 7.
        const size_t cut = rest.find("\n----\n");
        std::ofstream(folder() + file, std::ios::binary) << rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 6);
    }
    StorageManager store(folder());
    store.load();
    (void)store.snapshot();
    (void)store.loadLongLong("SS87A5A8");
    store.saveInt("OQIK48S6", store.loadInt("OQIK48S6") + 1);
    store.saveDouble("SSDFA566", store.loadDouble("SSDFA566"));
    // Flipping the value guarantees a change, so the comparison at the end shows that the new
    // value reached the disk.
    store.saveBool("A35PDSCL", !store.loadBool("A35PDSCL"));
    store.saveLongLong("SS87A5A8", store.loadLongLong("SS87A5A8"));
    // The second store reads the same files, so the writing must be finished first.
    store.saveAndWait();
    StorageManager again(folder());
    again.load();
    if (again.getLoadReport().lost != 0 || again.loadBool("A35PDSCL") != store.loadBool("A35PDSCL")) std::abort();
    return 0;
}
