// The server-address file: the lookups the launch makes, then a write and the lookups again.

#include "Config/IniFile.h"
#include "fuzz/ScratchPack.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the process, so each later input overwrites the same
    // IP.ini.
    static ScratchPack pack;
    const CIniFile ini(pack.write("IP.ini", std::string(reinterpret_cast<const char*>(data), size)));
    const auto lookUp = [&ini] {
        std::array<char, 64> ip{};
        ini.GetString("ServerInfo", "IP", "127.0.0.1", ip);
        // Room for one char only, paired with a null default: a found value of any length has to
        // be cut to fit.
        std::array<char, 1> tiny{};
        ini.GetString("ServerInfo", "IP", nullptr, tiny);
        ini.GetInteger("ServerInfo", "port", 5556);
        ini.GetInteger("", "", 0);
    };
    lookUp();
    ini.WriteString("ServerInfo", "IP", "127.0.0.2");
    ini.WriteInteger("Added", "port", 5557);
    lookUp();
    return 0;
}
