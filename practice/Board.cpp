#include "practice/Board.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <array>
#include <charconv>
#include <string>

namespace practice {

namespace {

/// Where a player first stands on each map. The pack's map files do not carry it; the map sources do,
/// and a test keeps the two the same.
struct Start {
    int mapId;
    int tile;
    rules::Facing facing;
};

constexpr Start kStarts[] = {
    {2, 153, rules::Facing::Right},   {3, 153, rules::Facing::Right}, {4, 56, rules::Facing::Right},
    {5, 42, rules::Facing::Right},    {6, 82, rules::Facing::Right},  {7, 44, rules::Facing::Right},
    {8, 43, rules::Facing::Right},    {9, 46, rules::Facing::Right},  {10, 68, rules::Facing::Right},
    {1001, 26, rules::Facing::Right},
};

constexpr int kSquareKinds = static_cast<int>(Square::CardBag);
const BoardSquare kOffBoard{};

std::string decodeBase64(std::string_view text) {
    std::array<int, 256> value{};
    value.fill(-1);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        value[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value[static_cast<uint8_t>(c)];
        if (v < 0)
            continue; // padding and white space
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

/// A layer's global tile ids, row by row; empty when the data cannot be read.
std::vector<uint32_t> layerGids(const pugi::xml_node& data, std::size_t count) {
    const std::string packed = decodeBase64(data.text().as_string());
    std::string raw = packed;
    if (std::string_view(data.attribute("compression").as_string()) == "zlib") {
        raw.assign(count * sizeof(uint32_t), '\0');
        uLongf size = static_cast<uLongf>(raw.size());
        if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size())) != Z_OK)
            return {};
        raw.resize(size);
    }
    if (raw.size() != count * sizeof(uint32_t))
        return {};
    std::vector<uint32_t> gids(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* at = reinterpret_cast<const uint8_t*>(raw.data()) + i * sizeof(uint32_t);
        gids[i] = uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
    }
    return gids;
}

int leadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::optional<Board> Board::load(int mapId) {
    const std::string name = fmt::format("client/map/maps_{}.tmx", mapId);
    const auto text = engine::readPackaged(name);
    if (!text) {
        engine::logError("practice server: there is no map {}", name);
        return std::nullopt;
    }
    return parse(mapId, *text);
}

std::optional<Board> Board::parse(int mapId, std::string_view tmx) {
    pugi::xml_document document;
    if (!document.load_buffer(tmx.data(), tmx.size()))
        return std::nullopt;
    const pugi::xml_node map = document.child("map");
    Board board;
    board.id = mapId;
    board.columns = map.attribute("width").as_int();
    board.rows = map.attribute("height").as_int();
    const int tileHeight = map.attribute("tileheight").as_int();
    if (board.columns <= 0 || board.rows <= 0 || tileHeight <= 0)
        return std::nullopt;
    const pugi::xml_node walk = map.find_child_by_attribute("layer", "name", "walk");
    if (!walk)
        return std::nullopt;
    const auto count = static_cast<std::size_t>(board.columns * board.rows);
    const std::vector<uint32_t> gids = layerGids(walk.child("data"), count);
    if (gids.empty())
        return std::nullopt;

    // The walk layer's tile set comes first: its tiles are the square kinds in order.
    uint32_t firstGid = 0;
    for (const pugi::xml_node set : map.children("tileset"))
        if (std::string_view(set.attribute("name").as_string()) == "walk")
            firstGid = set.attribute("firstgid").as_uint();
    board.squares.resize(count);
    int lots = 0, cities = 0;
    for (std::size_t tile = 0; tile < count; ++tile) {
        BoardSquare& square = board.squares[tile];
        if (gids[tile] == 0 || gids[tile] < firstGid)
            continue;
        const int kind = static_cast<int>(gids[tile] - firstGid) + 1;
        square.kind = kind >= 1 && kind <= kSquareKinds ? static_cast<Square>(kind) : Square::Plain;
        if (square.kind == Square::Land)
            square.number = ++lots;
        else if (square.kind == Square::City)
            square.number = ++cities;
    }

    // A city's battle point is its "monster" property. An object stands on the tile that the client
    // finds for it: its x over the tile height, and its bottom edge over the tile height, less one.
    const pugi::xml_node properties = map.find_child_by_attribute("objectgroup", "name", "property");
    for (const pugi::xml_node object : properties.children("object")) {
        const int column = object.attribute("x").as_int() / tileHeight;
        const int bottom = object.attribute("y").as_int() + object.attribute("height").as_int();
        const int row = (bottom - tileHeight) / tileHeight;
        if (column < 0 || column >= board.columns || row < 0 || row >= board.rows)
            continue;
        BoardSquare& square = board.squares[static_cast<std::size_t>(row * board.columns + column)];
        if (square.kind != Square::City)
            continue;
        for (const pugi::xml_node property : object.child("properties").children("property"))
            if (std::string_view(property.attribute("name").as_string()) == "monster")
                square.battlePoint = leadingNumber(property.attribute("value").as_string());
    }

    for (const Start& start : kStarts)
        if (start.mapId == mapId) {
            board.start = start.tile;
            board.startFacingValue = start.facing;
        }
    if (!board.contains(board.start) || !board.road(board.start)) {
        // A map without a known start: its first road square.
        for (int tile = 0; tile < board.tileCount(); ++tile)
            if (board.road(tile)) {
                board.start = tile;
                break;
            }
    }
    return board;
}

const BoardSquare& Board::square(int tile) const {
    return contains(tile) ? squares[static_cast<std::size_t>(tile)] : kOffBoard;
}

int Board::landKey(int tile) const {
    const BoardSquare& at = square(tile);
    if (at.kind == Square::Land)
        return id * kLandKeysPerMap + at.number;
    if (at.kind == Square::City)
        return id * kLandKeysPerMap + kFirstCityKey + at.number;
    return 0;
}

} // namespace practice
