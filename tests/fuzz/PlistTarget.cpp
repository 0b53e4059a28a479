// A property list, read as a value tree and as a picture atlas.

#include "engine/base/Log.h"
#include "engine/formats/Plist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (engine::setLogListener({}), engine::setLogThreshold(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    if (const auto value = engine::parsePlist(xml, "fuzz.plist"))
        value->find("frames");
    engine::parseAtlas(xml, "fuzz.plist");
    return 0;
}
