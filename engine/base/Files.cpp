/*
 * Finds packaged files under a root and a resource directory, reads them whole, and replaces files
 * in one step. Both settings live in one shared Pack, so changing either affects every later
 * lookup. Paths are worked out anew on each call with checks on the disk, and failures come back
 * as false or an empty optional.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Pack {
    fs::path root;
    std::string resourceDirectory = "res";
};

// Programs lie in build/<preset>/bin and the pack in build/pack.
fs::path builtPack() {
    std::error_code error;
    // A program at /x/build/debug/bin/game gives /x/build/pack. The dots are resolved as text
    // alone, so the folder need not exist.
    return (fs::read_symlink("/proc/self/exe", error).parent_path() / "../../pack").lexically_normal();
}

Pack& pack() {
    static Pack instance{builtPack()};
    return instance;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// One write may take only part of the bytes or be interrupted by a signal, so it loops until none
// are left. The fsync makes success mean that the contents have reached the disk, not just the
// cache.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

void setPackRoot(fs::path root) {
    pack().root = std::move(root);
}

const fs::path& packRoot() {
    return pack().root;
}

void setResourceDirectory(std::string name) {
    pack().resourceDirectory = std::move(name);
}

fs::path fullPath(std::string_view name) {
    const fs::path resource = pack().root / pack().resourceDirectory / name;
    const fs::path rooted = pack().root / name;
    // The root's copy wins only if it exists and the resource one does not. A file found in
    // neither place gets the resource path, so the result is no proof that the file exists.
    return !isFile(resource) && isFile(rooted) ? rooted : resource;
}

fs::path picturePath(std::string_view name, float scale) {
    if (scale > 1) {
        // With "res" and a scale of 2 this looks in "res2x"; a picture without a doubled version
        // falls back to the ordinary lookup.
        fs::path doubled = pack().root / (pack().resourceDirectory + "2x") / name;
        if (isFile(doubled))
            return doubled;
    }
    return fullPath(name);
}

bool isPackaged(std::string_view name) {
    return isFile(fullPath(name));
}

std::optional<std::string> readPackaged(std::string_view name) {
    auto bytes = readFile(fullPath(name));
    if (!bytes)
        noteMissing(name);
    return bytes;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrinks after its size was taken makes the read fail, so no partly filled string
    // is returned. An empty file gives an empty string, not a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The draft lies beside the target because rename can replace a file in one step only within
    // one file system.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes);
    // close() comes first in the condition so that the descriptor is released even when writing
    // failed. The rename happens only after a complete, synced write; otherwise the draft is
    // removed and the old file stays untouched.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace engine
