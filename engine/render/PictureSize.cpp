#include "engine/render/PictureSize.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace eng {

namespace {

// Pictures larger than this a side are not ours (the packer's sheets stop at 4096).
constexpr uint32_t LARGEST_SIDE = 16384;
constexpr size_t HEADER_BYTES = 30;

uint32_t byteAt(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

uint32_t bigEndian32(std::string_view bytes, size_t at)
{
    return (byteAt(bytes, at) << 24) | (byteAt(bytes, at + 1) << 16) | (byteAt(bytes, at + 2) << 8) |
           byteAt(bytes, at + 3);
}

uint32_t littleEndian(std::string_view bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | byteAt(bytes, at + static_cast<size_t>(i));
    return value;
}

std::optional<std::pair<uint32_t, uint32_t>> pngSize(std::string_view header)
{
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (header.size() < 24 || header.substr(0, 8) != signature || header.substr(12, 4) != "IHDR") return std::nullopt;
    return std::make_pair(bigEndian32(header, 16), bigEndian32(header, 20));
}

// The first chunk says which kind of WebP it is; each keeps its size its own way.
std::optional<std::pair<uint32_t, uint32_t>> webpSize(std::string_view header)
{
    if (header.size() < HEADER_BYTES || header.substr(0, 4) != "RIFF" || header.substr(8, 4) != "WEBP")
        return std::nullopt;
    const std::string_view chunk = header.substr(12, 4);
    if (chunk == "VP8L") { // lossless: a signature byte, then 14 bits each of width - 1 and height - 1
        if (byteAt(header, 20) != 0x2f) return std::nullopt;
        const uint32_t bits = littleEndian(header, 21, 4);
        return std::make_pair((bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
    }
    if (chunk == "VP8X") // extended: 24 bits each of width - 1 and height - 1
        return std::make_pair(littleEndian(header, 24, 3) + 1, littleEndian(header, 27, 3) + 1);
    if (chunk == "VP8 ") { // lossy: a key frame's start code, then 14 bits each
        if (byteAt(header, 23) != 0x9d || byteAt(header, 24) != 0x01 || byteAt(header, 25) != 0x2a) return std::nullopt;
        return std::make_pair(littleEndian(header, 26, 2) & 0x3fff, littleEndian(header, 28, 2) & 0x3fff);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<int, int>> pictureHeaderSize(std::string_view header)
{
    auto size = pngSize(header);
    if (!size) size = webpSize(header);
    if (!size || size->first == 0 || size->second == 0 || size->first > LARGEST_SIDE || size->second > LARGEST_SIDE)
        return std::nullopt;
    return std::make_pair(static_cast<int>(size->first), static_cast<int>(size->second));
}

std::optional<std::pair<int, int>> pictureFileSize(const std::string& path)
{
    std::array<char, HEADER_BYTES> header{};
    std::ifstream in(path, std::ios::binary);
    in.read(header.data(), header.size());
    return pictureHeaderSize(std::string_view(header.data(), static_cast<size_t>(in.gcount())));
}

} // namespace eng
