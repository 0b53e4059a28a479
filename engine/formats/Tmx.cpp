/*
 * Reads the XML of a tile map into a TmxMap with its tile sets, layers of tile ids and groups of
 * objects. loadTmx fetches the text of a packaged file and passes it to parseTmx, where pugixml
 * builds the tree and readMap walks it. readMap checks the map's sides before readGids reserves or
 * unpacks a layer, so the declared tile count bounds that memory. The helpers throw Damage on a
 * fault; parseTmx catches it, logs it and returns null, so no half-read map gets out. The lookups
 * on a finished map rely on the order and sizes that readMap has established.
 */
#include "engine/formats/Tmx.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

/// Maps are small; a larger one is damaged or hostile, and must not make us allocate without bound.
constexpr int kMaxSide = 4096;
// This is 4194304 tiles, stricter than the side limit alone: 2048 by 2048 just passes, while 4096
// by 4096 does not.
constexpr int64_t kMaxTiles = int64_t{1} << 22;
// Base64 layers store each id as four bytes, lowest byte first.
constexpr size_t kBytesPerGid = 4;
/// The top bits of a global id tell how the tile is mirrored; our maps never mirror.
constexpr uint32_t kGidMask = 0x1FFFFFFF;
/// Lets zlib tell a zlib stream from a gzip one.
constexpr int kDetectHeader = 32;

// Thrown by the reading helpers and caught in parseTmx, which puts the file's name in front of the
// text.
struct Damage {
    std::string what;
};

// Text of nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// An object's coordinate in whole pixels; one that no int holds (or no number at all) is damage.
int pixelOf(float coordinate) {
    // Converting a float outside int's range is undefined, so the range is tested first. The lower
    // bound itself fits an int and is allowed; the upper is one past the largest int and is not.
    // The cast drops the fraction toward zero: 10.9 becomes 10 and -0.5 becomes 0.
    constexpr float kIntRange = 2147483648.0f; // 2^31, exactly a float
    if (!std::isfinite(coordinate) || coordinate < -kIntRange || coordinate >= kIntRange)
        throw Damage{"an object lies outside any map"};
    return static_cast<int>(coordinate);
}

// A missing attribute reads as -1 and is refused by the same test as zero, a negative or an
// oversized side.
int sideOf(const pugi::xml_node& node, const char* name) {
    const int value = node.attribute(name).as_int(-1);
    if (value <= 0 || value > kMaxSide)
        throw Damage{fmt::format("<{}> has a bad {}", node.name(), name)};
    return value;
}

// Each character adds six bits, and a byte is taken off the top whenever eight are waiting. For
// "TWFu", T (19) and W (22) make twelve bits: the upper eight are 77, the letter M, and four stay
// for the next byte. The whole text gives "Man".
std::string decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        // Padding and line breaks carry no data. Bits left over at the end, fewer than eight, are
        // dropped.
        if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        const int digit = value(c);
        if (digit < 0)
            throw Damage{"the layer data is not base64"};
        // Bits already written out simply run off the top of the unsigned buffer; only the lowest
        // ones, counted by bits, still matter.
        buffer = (buffer << 6) | static_cast<uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

// The output buffer has exactly the expected size and never grows, however much the stream would
// unpack to. A longer stream cannot reach its end and a shorter one produces too little; both are
// refused.
std::string inflate(const std::string& packed, size_t expected) {
    std::string bytes(expected, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK)
        throw Damage{"cannot unpack the layer data"};
    // zlib's input pointer is not const by default, though zlib only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    // The leading colons are needed: without them the name would mean this function and not
    // zlib's.
    const int result = ::inflate(&stream, Z_FINISH);
    const size_t produced = stream.total_out;
    // Runs before the check that may throw, so zlib's state is freed on failure too.
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != expected)
        throw Damage{"the packed layer data is damaged or of the wrong size"};
    return bytes;
}

// The count comes from the map's size, and the result holds exactly that many ids or Damage is
// thrown. A layer without a data element arrives as a null node, takes the branch without encoding
// and fails the final count.
std::vector<int> readGids(const pugi::xml_node& data, size_t count) {
    const std::string_view encoding = data.attribute("encoding").as_string();
    const std::string_view compression = data.attribute("compression").as_string();
    std::vector<int> gids;
    gids.reserve(count);
    if (encoding == "csv") {
        const std::string text = data.child_value();
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        while (at < end) {
            if (*at == ',' || *at == ' ' || *at == '\n' || *at == '\r' || *at == '\t') {
                ++at;
                continue;
            }
            uint32_t gid = 0;
            auto [next, error] = std::from_chars(at, end, gid);
            // The count is tested before the id is stored, so on a 2 by 2 map a fifth number is
            // damage. Signs and letters fail in from_chars.
            if (error != std::errc() || gids.size() == count)
                throw Damage{"the layer's CSV data is damaged"};
            // Masking turns 0x80000005 into 5, and the 29 bits that remain always fit an int.
            gids.push_back(static_cast<int>(gid & kGidMask));
            at = next;
        }
    } else if (encoding == "base64") {
        std::string bytes = decodeBase64(data.child_value());
        if (compression == "zlib" || compression == "gzip")
            bytes = inflate(bytes, count * kBytesPerGid);
        else if (!compression.empty())
            throw Damage{fmt::format("the layer data is packed with {}, which we do not read", compression)};
        // Also covers data that was not packed, and guarantees that the loop below stays inside
        // the string.
        if (bytes.size() != count * kBytesPerGid)
            throw Damage{"the layer data has the wrong size"};
        for (size_t i = 0; i < count; ++i) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * kBytesPerGid);
            // The id is put together byte by byte, so the result does not depend on the machine's
            // byte order: 01 02 00 00 gives 1 + 2 * 256 = 513.
            const uint32_t gid =
                b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
            gids.push_back(static_cast<int>(gid & kGidMask));
        }
    } else if (encoding.empty()) {
        // Here surplus tile elements are ignored, unlike surplus CSV numbers; too few still fail
        // below. A tile without a gid counts as 0, an empty cell.
        for (pugi::xml_node tile = data.child("tile"); tile && gids.size() < count;
             tile = tile.next_sibling("tile"))
            gids.push_back(static_cast<int>(tile.attribute("gid").as_uint() & kGidMask));
    } else {
        throw Damage{fmt::format("the layer data is in {}, which we do not read", encoding)};
    }
    if (gids.size() != count)
        throw Damage{"a layer has the wrong number of tiles"};
    return gids;
}

TmxMap readMap(const pugi::xml_node& root, const std::filesystem::path& folder) {
    if (!root)
        throw Damage{"there is no <map>"};
    TmxMap map;
    map.columns = sideOf(root, "width");
    map.rows = sideOf(root, "height");
    map.tileSize = {sideOf(root, "tilewidth"), sideOf(root, "tileheight")};
    if (int64_t{map.columns} * map.rows > kMaxTiles)
        throw Damage{"the map is too large"};
    const size_t count = static_cast<size_t>(map.columns) * static_cast<size_t>(map.rows);

    // Tags other than these three are skipped. Layers and groups keep the order of the file.
    for (pugi::xml_node node : root.children()) {
        const std::string_view tag = node.name();
        if (tag == "tileset") {
            if (node.attribute("source"))
                throw Damage{"a tile set lies in a file of its own, which we do not read"};
            TmxTileSet set;
            set.firstGid = node.attribute("firstgid").as_int(0);
            if (set.firstGid <= 0)
                throw Damage{"a tile set has a bad firstgid"};
            set.tileSize = {sideOf(node, "tilewidth"), sideOf(node, "tileheight")};
            // A missing or negative spacing or margin becomes 0.
            set.spacing = std::max(0, node.attribute("spacing").as_int());
            set.margin = std::max(0, node.attribute("margin").as_int());
            const std::string source = node.child("image").attribute("source").as_string();
            if (source.empty())
                throw Damage{"a tile set has no picture"};
            // The picture's path is relative to the map's folder, and normalizing removes the
            // detours: "maps" with "../tiles/a.png" gives "tiles/a.png".
            set.image = (folder / source).lexically_normal().string();
            map.tileSets.push_back(std::move(set));
        } else if (tag == "layer") {
            TmxLayer layer;
            layer.name = node.attribute("name").as_string();
            layer.columns = sideOf(node, "width");
            layer.rows = sideOf(node, "height");
            // readGids counts by the map's size while gidAt() steps by the layer's columns, so the
            // two must agree.
            if (layer.columns != map.columns || layer.rows != map.rows)
                throw Damage{fmt::format("the layer {} is not the size of the map", layer.name)};
            // A layer without the attribute is visible.
            layer.visible = node.attribute("visible").as_int(1) != 0;
            layer.gids = readGids(node.child("data"), count);
            map.layers.push_back(std::move(layer));
        } else if (tag == "objectgroup") {
            TmxObjectGroup group;
            group.name = node.attribute("name").as_string();
            // The file measures y downward from the top to an object's upper edge; here y runs
            // upward from the bottom to its lower edge. On a map 320 high, an object at y 64 with
            // height 32 lands at 320 - 64 - 32 = 224.
            const float mapHeight = static_cast<float>(map.rows) * map.tileSize.height;
            for (pugi::xml_node item = node.child("object"); item; item = item.next_sibling("object")) {
                TmxObject object;
                object.x = pixelOf(item.attribute("x").as_float());
                object.y =
                    pixelOf(mapHeight - item.attribute("y").as_float() - item.attribute("height").as_float());
                // When a property name is repeated, the last value wins.
                for (pugi::xml_node property = item.child("properties").child("property"); property;
                     property = property.next_sibling("property"))
                    object.properties[property.attribute("name").as_string()] =
                        property.attribute("value").as_string();
                group.objects.push_back(std::move(object));
            }
            map.objectGroups.push_back(std::move(group));
        }
    }
    // tileSetOf() takes the last set that starts at or before an id, which works only in ascending
    // order.
    std::sort(map.tileSets.begin(), map.tileSets.end(),
              [](const TmxTileSet& a, const TmxTileSet& b) { return a.firstGid < b.firstGid; });
    return map;
}

} // namespace

// Ids lie row by row in file order: with 10 columns, column 3 of row 2 is index 23. Outside the
// layer the answer is 0, the same as for an empty cell.
int TmxLayer::gidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return 0;
    return gids[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
}

// Null means that the property is missing. One that is present but does not start with a number
// gives 0, and text after the number is ignored, so "12abc" gives 12. The blanks are trimmed first
// because from_chars does not skip them.
std::optional<int> TmxObject::number(std::string_view key) const {
    auto found = properties.find(key);
    if (found == properties.end())
        return std::nullopt;
    const std::string text = trimmed(found->second);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Returns the first layer of that name. The pointer leads into the map, so it must not outlive the
// map or a change to its layers.
const TmxLayer* TmxMap::layer(std::string_view name) const {
    auto found =
        std::find_if(layers.begin(), layers.end(), [name](const TmxLayer& l) { return l.name == name; });
    return found == layers.end() ? nullptr : &*found;
}

const TmxObjectGroup* TmxMap::objectGroup(std::string_view name) const {
    auto found = std::find_if(objectGroups.begin(), objectGroups.end(),
                              [name](const TmxObjectGroup& g) { return g.name == name; });
    return found == objectGroups.end() ? nullptr : &*found;
}

// With sets starting at 1 and 101, id 100 belongs to the first and 101 to the second. There is no
// upper bound: an id past the end of the last set's picture still gives that set.
const TmxTileSet* TmxMap::tileSetOf(int gid) const {
    if (gid <= 0)
        return nullptr;
    const TmxTileSet* owner = nullptr;
    for (const TmxTileSet& set : tileSets)
        if (set.firstGid <= gid)
            owner = &set;
    return owner;
}

// The first filled cell speaks for the whole layer, so a layer that mixes tile sets is reported by
// that one alone. A layer with no tiles gives null.
const TmxTileSet* TmxMap::tileSetOf(const TmxLayer& layer) const {
    auto first = std::find_if(layer.gids.begin(), layer.gids.end(), [](int gid) { return gid > 0; });
    return first == layer.gids.end() ? nullptr : tileSetOf(*first);
}

std::optional<TmxMap> parseTmx(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logError("the map {} is damaged: {} at byte {}", fileName, parsed.description(), parsed.offset);
        return std::nullopt;
    }
    // Only Damage is turned into a null result here; other exceptions, such as a failed
    // allocation, pass through to the caller.
    try {
        return readMap(document.child("map"), std::filesystem::path(fileName).parent_path());
    } catch (const Damage& damage) {
        logError("the map {} is damaged: {}", fileName, damage.what);
        return std::nullopt;
    }
}

std::optional<TmxMap> loadTmx(std::string_view packagedName) {
    const auto text = readPackaged(packagedName);
    // Nothing is logged at this point when the file cannot be read.
    if (!text)
        return std::nullopt;
    return parseTmx(*text, packagedName);
}

} // namespace engine
