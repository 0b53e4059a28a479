#pragma once

// A pack of the fuzzer's own in a fresh temporary folder, for the readers that take a file: each input
// is written there and read back through the same paths as the real pack's files.

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

class ScratchPack {
public:
    ScratchPack() {
        // Memory-backed when the system has such a folder: every input is a file written and read.
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string pattern = (base / "banners-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        std::filesystem::create_directories(root / "res");
        engine::setPackRoot(root);
        engine::setResourceDirectory("res");
        engine::setLogThreshold(engine::LogLevel::Error);
    }
    ~ScratchPack() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    ScratchPack(const ScratchPack&) = delete;
    ScratchPack& operator=(const ScratchPack&) = delete;

    /// Writes the packaged file `name`; returns its full path.
    std::filesystem::path write(std::string_view name, const std::string& bytes) const {
        const std::filesystem::path path = root / "res" / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
        return path;
    }

private:
    std::filesystem::path root;
};
