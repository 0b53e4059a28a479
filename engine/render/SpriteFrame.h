#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A named piece of a texture. Frames are never trimmed or rotated in our pack.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    /// In the texture's pixels, y down.
    Rect pixelRect;
    /// In design units.
    Size size;
};

/// The frames of the loaded atlases, by frame name (case-sensitive). Frame names and file names are
/// separate namespaces: "a.png" may name a frame and, separately, a file.
class SpriteFrames {
public:
    static SpriteFrames& shared();

    /// Loads a plist atlas and its picture. Loading one twice is harmless; a damaged plist or picture
    /// logs an error that names the file and adds nothing.
    bool addAtlas(std::string_view plistName);
    /// Forgets the atlas's frames; sprites that show them keep their pictures. Twice is harmless.
    void removeAtlas(std::string_view plistName);
    /// Null and one log line (noted as missing) when there is no such frame.
    Ref<SpriteFrame> frame(std::string_view name);
    /// The same without the log line.
    Ref<SpriteFrame> find(std::string_view name) const;
    void add(Ref<SpriteFrame> frame);
    void clear();
};

} // namespace engine
