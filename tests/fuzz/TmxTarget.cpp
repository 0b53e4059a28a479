// A board map, and the look-ups the board makes in it: the walk layer's tiles, their tile sets and the
// objects' numbered properties.

#include "engine/base/Log.h"
#include "engine/formats/Tmx.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogThreshold(engine::LogLevel::Error), true);
    (void)quiet;
    const auto map =
        engine::parseTmx(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tmx");
    if (!map)
        return 0;
    for (const engine::TmxLayer& layer : map->layers) {
        map->tileSetOf(layer);
        for (int row = -1; row <= layer.rows; ++row)
            for (int column = -1; column <= layer.columns; ++column)
                map->tileSetOf(layer.gidAt(column, row));
    }
    map->layer("walk");
    for (const char* name : {"property", "buildproperty"})
        if (const engine::TmxObjectGroup* group = map->objectGroup(name))
            for (const engine::TmxObject& object : group->objects)
                object.number("type");
    return 0;
}
