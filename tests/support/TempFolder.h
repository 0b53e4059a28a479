/*
 * Gives each object its own new folder under the system's temporary directory, writes files into
 * it by relative name, and deletes the whole tree in the destructor.
 */
#pragma once

#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A folder of a test's own, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "banners-XXXXXX";
        // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the folder's real
        // name.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    const std::filesystem::path& path() const { return root; }

    std::filesystem::path write(std::string_view name, std::string_view bytes) const {
        engine::writeAtomically(root / name, bytes);
        return root / name;
    }

private:
    std::filesystem::path root;
};
