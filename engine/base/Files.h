#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds the packaged files. It starts as the pack that was built with this program.
void setPackRoot(std::filesystem::path root);
const std::filesystem::path& packRoot();
/// The folder of the pack that is searched first ("res" until set); the root itself comes second.
void setResourceDirectory(std::string name);

/// Where a packaged file lies, or would lie. An absolute name is its own path.
std::filesystem::path fullPath(std::string_view name);
bool isPackaged(std::string_view name);
/// Where a picture or an atlas lies for pictures at `scale` pixels a design unit: the pack keeps its
/// 2x pictures in a folder of their own beside the resource folder ("res2x"), under the same names.
std::filesystem::path picturePath(std::string_view name, float scale);
/// The bytes of a packaged file. An unreadable one is noted as missing.
std::optional<std::string> readPackaged(std::string_view name);

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file in one step, readable by its owner only: a kill leaves the old or the new contents.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
