/*
 * Turns property list XML into a tree of PlistValue, and such a tree into an Atlas of named frame
 * rectangles. parsePlist lets pugixml build the document and hands the first element inside the
 * plist tag to read, which descends recursively and gives up the whole tree at the first bad
 * value. parseAtlas starts from parsePlist and then looks up its keys with find. The helpers
 * report failure only by an empty optional or false; the two public functions log it with the
 * file's name.
 */
#include "engine/formats/Plist.h"

#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace engine {

PlistValue::PlistValue() = default;
PlistValue::PlistValue(const PlistValue&) = default;
PlistValue::PlistValue(PlistValue&&) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue&) = default;
PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;
PlistValue::~PlistValue() = default;

namespace {

/// Property lists of pictures are shallow; a deeper one is damaged or hostile.
constexpr int kMaxDepth = 32;

// The root is read at depth 0, so values down to depth 32 are accepted and one at 33 fails the
// whole file. A tag that is not handled below is no error: it gives a value of kind Other.
std::optional<PlistValue> read(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth)
        return std::nullopt;
    PlistValue value;
    const std::string_view tag = node.name();
    if (tag == "dict") {
        value.kind = PlistValue::Kind::Dictionary;
        // A dictionary is a flat run of siblings in which each key is followed by its value. A key
        // at the end, or one followed directly by another key, has no value and makes the file
        // damaged. Repeated keys are all stored, and find() returns the first.
        for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
            pugi::xml_node item = key.next_sibling();
            if (!item || std::string_view(item.name()) == "key")
                return std::nullopt;
            auto inner = read(item, depth + 1);
            if (!inner)
                return std::nullopt;
            value.entries.emplace_back(key.child_value(), std::move(*inner));
        }
    } else if (tag == "array") {
        value.kind = PlistValue::Kind::Array;
        for (pugi::xml_node item : node.children()) {
            // Stray text between the items is skipped, since only elements are values.
            if (item.type() != pugi::node_element)
                continue;
            auto inner = read(item, depth + 1);
            if (!inner)
                return std::nullopt;
            value.items.push_back(std::move(*inner));
        }
    } else if (tag == "string") {
        value.kind = PlistValue::Kind::Text;
        value.text = node.child_value();
    } else if (tag == "integer" || tag == "real") {
        value.kind = tag == "integer" ? PlistValue::Kind::Integer : PlistValue::Kind::Real;
        // The copy gives strtod the terminating zero it needs. The whole text must be a number:
        // "12px" stops at the p and is refused. Empty text needs its own test, because there the
        // end pointer already stands on the terminator.
        const std::string digits = node.child_value();
        char* end = nullptr;
        value.number = std::strtod(digits.c_str(), &end);
        if (digits.empty() || *end != '\0')
            return std::nullopt;
    } else if (tag == "true" || tag == "false") {
        value.kind = PlistValue::Kind::Boolean;
        value.truth = tag == "true";
    }
    return value;
}

/// Reads "{{x,y},{w,h}}" (any braces and spaces); false unless it holds exactly four numbers.
bool readRect(std::string_view text, Rect& rect) {
    // "{{2,4},{30,40}}" yields 2, 4, 30 and 40: the origin (2,4) and the size 30 by 40. The
    // numbers are collected apart, so rect stays untouched on failure.
    float numbers[4]{};
    size_t count = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        if (*at == '{' || *at == '}' || *at == ',' || *at == ' ') {
            ++at;
            continue;
        }
        if (count == std::size(numbers))
            return false;
        // Parsing stops at the first character that is not part of the number. In "12a" the 12 is
        // read, and the next round fails on the a.
        auto [next, error] = std::from_chars(at, end, numbers[count]);
        if (error != std::errc())
            return false;
        at = next;
        ++count;
    }
    // Negative origins pass; a negative width or height does not.
    if (count != std::size(numbers) || numbers[2] < 0 || numbers[3] < 0)
        return false;
    rect = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    return true;
}

bool isTrue(const PlistValue* value) {
    return value && value->kind == PlistValue::Kind::Boolean && value->truth;
}

// A missing value counts as 0, and so does one that is not a number, since its number field keeps
// the default.
double numberOf(const PlistValue* value) {
    return value ? value->number : 0;
}

/// The frame's rectangle under any of the keys that atlas writers use.
bool frameRect(const PlistValue& frame, Rect& rect) {
    // The first of these keys that holds text decides: if that text is malformed the frame fails,
    // and neither the other key nor the separate numbers are tried.
    for (const char* key : {"frame", "textureRect"})
        if (const PlistValue* text = frame.find(key); text && text->kind == PlistValue::Kind::Text)
            return readRect(text->text, rect);
    const PlistValue* width = frame.find("width");
    const PlistValue* height = frame.find("height");
    if (!width || !height)
        return false;
    // Width and height must be present, while a missing x or y is taken as 0.
    rect = {{numberOf(frame.find("x")), numberOf(frame.find("y"))}, {width->number, height->number}};
    return rect.size.width >= 0 && rect.size.height >= 0;
}

} // namespace

// Entries are searched in file order. The pointer leads into this value's own storage, so it holds
// only while the value lives and its entries are unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
    for (const auto& [name, value] : entries)
        if (name == key)
            return &value;
    return nullptr;
}

std::optional<PlistValue> parsePlist(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logError("{} is damaged: {} at byte {}", fileName, parsed.description(), parsed.offset);
        return std::nullopt;
    }
    // Without a plist tag, pugixml returns a null node, and searching that gives another null
    // node. Both cases therefore end in the error below.
    pugi::xml_node root = document.child("plist").find_child(
        [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    auto value = root ? read(root, 0) : std::nullopt;
    if (!value)
        logError("{} is damaged: not a property list", fileName);
    return value;
}

std::optional<Atlas> parseAtlas(std::string_view xml, std::string_view fileName) {
    auto plist = parsePlist(xml, fileName);
    // parsePlist has already logged the reason.
    if (!plist)
        return std::nullopt;
    const PlistValue* frames = plist->find("frames");
    if (!frames || frames->kind != PlistValue::Kind::Dictionary) {
        logError("{} is damaged: it lists no frames", fileName);
        return std::nullopt;
    }

    Atlas atlas;
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // Without a name in the metadata, the picture is taken to be named like the atlas:
    // "ui/icons.plist" leads to "ui/icons.png".
    std::string picture = std::filesystem::path(fileName).filename().replace_extension(".png").string();
    if (const PlistValue* metadata = plist->find("metadata"))
        for (const char* key : {"realTextureFileName", "textureFileName"})
            if (const PlistValue* name = metadata->find(key); name && !name->text.empty()) {
                picture = name->text;
                break;
            }
    atlas.pictureFile = (folder / picture).string();

    for (const auto& [name, frame] : frames->entries) {
        Atlas::Frame entry{name, {}};
        // One bad frame rejects the whole atlas, so a caller does not get a list with frames
        // silently left out.
        if (frame.kind != PlistValue::Kind::Dictionary || !frameRect(frame, entry.pixelRect)) {
            logError("{} is damaged: the frame {} has no rectangle", fileName, name);
            return std::nullopt;
        }
        // Atlas::Frame has no field for rotation, so a rotated frame would be cut from the wrong
        // pixels. Only a true tag counts as rotated; a number does not.
        if (isTrue(frame.find("rotated")) || isTrue(frame.find("textureRotated"))) {
            logError("{}: the frame {} is rotated, which the pack never does", fileName, name);
            return std::nullopt;
        }
        atlas.frames.push_back(std::move(entry));
    }
    return atlas;
}

} // namespace engine
