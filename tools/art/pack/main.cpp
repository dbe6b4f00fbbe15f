// peace_pack: packs the pictures named in a list file into one sprite sheet.
//
//   peace_pack LIST OUT.png
//
// Each line of LIST is "FRAME-NAME<TAB>PNG-PATH". Writes OUT.png and, beside it,
// OUT.plist naming OUT.png as its texture. Exits non-zero, naming the culprit,
// when a picture cannot be read, a name repeats or the frames do not fit.

#include "SheetPacker.h"
#include "SheetWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace {

constexpr int kPadding = 2;
constexpr int kMaxSide = 4096;

bool readFrames(const std::string& listPath, std::vector<pack::Frame>& frames)
{
    std::ifstream list(listPath);
    if (!list) {
        std::cerr << "peace_pack: cannot read " << listPath << "\n";
        return false;
    }
    std::set<std::string> names;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            std::cerr << "peace_pack: " << listPath << ": line without a tab: " << line << "\n";
            return false;
        }
        pack::Frame frame;
        frame.name = line.substr(0, tab);
        const std::string path = line.substr(tab + 1);
        if (!names.insert(frame.name).second) {
            std::cerr << "peace_pack: frame " << frame.name << " is listed twice\n";
            return false;
        }
        auto image = pack::loadPng(path);
        if (!image) {
            std::cerr << "peace_pack: cannot read the picture " << path << "\n";
            return false;
        }
        frame.source = std::move(*image);
        frames.push_back(std::move(frame));
    }
    return true;
}

bool writeText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: peace_pack LIST OUT.png\n";
        return 2;
    }
    std::vector<pack::Frame> frames;
    if (!readFrames(argv[1], frames)) return 1;
    const std::filesystem::path pngPath = argv[2];
    auto sheet = pack::packSheet(std::move(frames), kPadding, kMaxSide);
    if (!sheet) {
        std::cerr << "peace_pack: the frames of " << argv[1] << " do not fit in " << kMaxSide << " x " << kMaxSide
                  << "\n";
        return 1;
    }
    std::filesystem::create_directories(pngPath.parent_path());
    auto plistPath = pngPath;
    plistPath.replace_extension(".plist");
    if (!pack::savePng(sheet->texture, pngPath.string()) ||
        !writeText(plistPath, pack::sheetPlist(*sheet, pngPath.filename().string()))) {
        std::cerr << "peace_pack: cannot write " << pngPath.string() << "\n";
        return 1;
    }
    return 0;
}
