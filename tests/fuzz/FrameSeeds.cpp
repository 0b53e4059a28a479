// Writes the framing target's first inputs into a folder: one frame of each message, with every field
// set, and all of them glued behind long heads. An input's first byte picks the size of each receive.

#include "Net/Protocol/Filled.h"
#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Messages.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace protocol;

namespace {

constexpr uint8_t kWholeReceives = 0xFF;
constexpr uint8_t kByteByByte = 0x00;

void save(const std::filesystem::path& path, uint8_t receive, const std::vector<uint8_t>& stream) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(receive));
    out.write(reinterpret_cast<const char*>(stream.data()), std::ssize(stream));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> glued;
    const auto write = [&]<class T>() {
        const std::vector<uint8_t> framed = frame(encode(filled<T>()));
        save(folder / fmt::format("{:04x}", static_cast<uint16_t>(T::kId)), kWholeReceives, framed);
        const std::vector<uint8_t> longHead = frame(encode(filled<T>()), true);
        if (glued.size() + longHead.size() <= kMaxFrameSize)
            glued.insert(glued.end(), longHead.begin(), longHead.end());
    };
    ServerMessages::forEach(write);
    RequestMessages::forEach(write);
    save(folder / "glued", kByteByByte, glued);
    return 0;
}
