// Our start-up read of the data tables and save files against libplist, Debian's
// reference reader of the format, reading the same files in the same run: ours
// should take less time (ratio below 1).

#include "engine/io/Plist.h"

#include "engine/io/FileUtils.h"
#include "state/GameDataTables.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <plist/plist.h>
#include <vector>

namespace {

// Copies the bytes unchanged through stream-buffer iterators, with no newline translation; a file
// that can't be opened yields an empty string.
std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main()
{
    const std::string scratch = bench::scratchDirectory("libplist");
    const std::string saves = bench::scratchDirectory("libplist-save");
    const std::string root = bench::prepareGameData(PEACE_BENCH_SOURCE_DIR, scratch);
    eng::FileUtils::getInstance().setResourceRoot(root);
    eng::FileUtils::getInstance().setWritablePath(saves);
    bench::writeMidGameSave(saves);

    std::vector<std::string> files = {GameDataTables::kOpeningFile,        GameDataTables::kMessageFile,
                                      GameDataTables::kStageParameterFile, GameDataTables::kGameParameterFile,
                                      GameDataTables::kStageDataFile,      GameDataTables::kGatFile};
    // Rewrites the table names in place as full paths. This has to come before the save files are
    // appended, since those belong under the saves directory and must not get the root prefix.
    for (auto& file : files)
        file = root + file;
    for (const char* save : {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                             StorageManager::kStringFile}) {
        files.push_back(saves + save);
    }

    // Both readers add to this one total in each run, so it grows with the rounds; it counts
    // top-level entries, not nested values.
    size_t entries = 0;
    const auto ours = [&] {
        for (const auto& file : files)
            entries += eng::plist::readFile(file).size();
    };
    // Reading the file and freeing the tree are timed here too, because our side also opens each
    // file and destroys its result within the measured call.
    const auto theirs = [&] {
        for (const auto& file : files) {
            const std::string xml = readWhole(file);
            plist_t document = nullptr;
            plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &document);
            // The document stays null if libplist builds no tree, and then adds 0.
            entries += document ? plist_dict_get_size(document) : 0;
            plist_free(document);
        }
    };
    // Alternate the two so that a busy machine slows both alike.
    std::vector<double> oursMs, theirsMs;
    for (int round = 0; round < 15; ++round) {
        oursMs.push_back(bench::medianMs(ours, 1, round == 0 ? 2 : 0));
        theirsMs.push_back(bench::medianMs(theirs, 1, round == 0 ? 2 : 0));
    }
    // Sorting puts the median in the middle: with 15 samples the index is 15 / 2 = 7, leaving
    // seven on either side.
    std::sort(oursMs.begin(), oursMs.end());
    std::sort(theirsMs.begin(), theirsMs.end());
    const double ourMedian = oursMs[oursMs.size() / 2];
    const double theirMedian = theirsMs[theirsMs.size() / 2];
    std::printf("ours %.3f ms, libplist %.3f ms (%zu entries read)\n", ourMedian, theirMedian, entries);
    // Ours at 2 ms against 4 ms would give 0.5; equal times give 1.0, which the strict "<" doesn't
    // accept.
    bench::report("plist_load_vs_libplist", ourMedian / theirMedian, "x", "<", 1.0);
    return 0;
}
