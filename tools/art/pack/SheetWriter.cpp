/*
 * Builds the property list as an XML tree and returns it as text. A dictionary there is a flat run
 * of elements in which each key is followed directly by its value, so the order of the append
 * calls is part of the format.
 */
#include "SheetWriter.h"

#include <pugixml.hpp>
#include <sstream>

namespace pack {
namespace {

// A rectangle at (2, 4), 30 wide and 16 high, becomes "{{2,4},{30,16}}".
std::string rectText(const Rect& r)
{
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{" + std::to_string(r.w) + "," +
           std::to_string(r.h) + "}}";
}

std::string pairText(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

void addString(pugi::xml_node dict, const char* key, const std::string& value)
{
    dict.append_child("key").text().set(key);
    dict.append_child("string").text().set(value.c_str());
}

void addFrame(pugi::xml_node frames, const Frame& frame)
{
    frames.append_child("key").text().set(frame.name.c_str());
    auto dict = frames.append_child("dict");
    // The kept part's centre relative to the source centre, y up; whole pixels by
    // construction of the trim.
    const int offsetX = (frame.trimmed.x * 2 + frame.trimmed.w - frame.source.width) / 2;
    // The terms are swapped compared with x because rows count downwards. For a source 20 high
    // with 6 rows kept from row 2, this gives (20 - 4 - 6) / 2 = 5, five pixels above the centre.
    const int offsetY = (frame.source.height - frame.trimmed.y * 2 - frame.trimmed.h) / 2;
    addString(dict, "frame", rectText(frame.placed));
    addString(dict, "offset", pairText(offsetX, offsetY));
    // The packer places frames upright, so this is a constant.
    dict.append_child("key").text().set("rotated");
    dict.append_child("false");
    addString(dict, "sourceColorRect", rectText(frame.trimmed));
    addString(dict, "sourceSize", pairText(frame.source.width, frame.source.height));
}

} // namespace

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName)
{
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    auto plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto root = plist.append_child("dict");

    root.append_child("key").text().set("frames");
    auto frames = root.append_child("dict");
    for (const auto& frame : sheet.frames)
        addFrame(frames, frame);

    root.append_child("key").text().set("metadata");
    auto metadata = root.append_child("dict");
    metadata.append_child("key").text().set("format");
    metadata.append_child("integer").text().set(2);
    addString(metadata, "realTextureFileName", textureFileName);
    // The size is the final texture's, after its height was cut and rounded.
    addString(metadata, "size", pairText(sheet.texture.width, sheet.texture.height));
    addString(metadata, "textureFileName", textureFileName);

    std::ostringstream out;
    // The tree has its own declaration node, so pugixml does not add a second one.
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace pack
