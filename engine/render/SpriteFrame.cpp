#include "engine/render/SpriteFrame.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/formats/Plist.h"
#include "engine/render/Texture.h"

#include <map>
#include <vector>

namespace engine {
namespace {

struct LoadedAtlas {
    Ref<Texture> texture;
    std::vector<std::string> frameNames;
};

struct Frames {
    std::map<std::string, Ref<SpriteFrame>, std::less<>> byName;
    std::map<std::string, LoadedAtlas, std::less<>> atlases;
};

Frames& frames() {
    static Frames instance;
    return instance;
}

bool fits(const Rect& rect, Size pixels) {
    return rect.left() >= 0 && rect.bottom() >= 0 && rect.right() <= pixels.width &&
           rect.top() <= pixels.height;
}

} // namespace

SpriteFrames& SpriteFrames::shared() {
    static SpriteFrames instance;
    return instance;
}

bool SpriteFrames::addAtlas(std::string_view plistName) {
    if (frames().atlases.contains(plistName))
        return true;
    const auto text = readFile(picturePath(plistName, TextureCache::shared().contentScale()));
    if (!text) {
        noteMissing(plistName);
        return false;
    }
    const auto atlas = parseAtlas(*text, plistName);
    if (!atlas)
        return false;
    Ref<Texture> texture = TextureCache::shared().load(atlas->pictureFile);
    if (!texture) {
        logError("{} has no usable picture {}", plistName, atlas->pictureFile);
        return false;
    }
    for (const Atlas::Frame& frame : atlas->frames)
        if (!fits(frame.pixelRect, texture.get()->pixelSize())) {
            logError("{} is damaged: the frame {} lies outside {}", plistName, frame.name,
                     atlas->pictureFile);
            return false;
        }

    LoadedAtlas loaded{texture, {}};
    const float scale = texture->scale();
    for (const Atlas::Frame& frame : atlas->frames) {
        auto made = std::make_shared<SpriteFrame>(
            SpriteFrame{frame.name, texture, frame.pixelRect, frame.pixelRect.size * (1 / scale)});
        frames().byName[frame.name] = std::move(made);
        loaded.frameNames.push_back(frame.name);
    }
    frames().atlases.emplace(std::string(plistName), std::move(loaded));
    return true;
}

void SpriteFrames::removeAtlas(std::string_view plistName) {
    auto found = frames().atlases.find(plistName);
    if (found == frames().atlases.end())
        return;
    // A frame that a later atlas replaced stays.
    for (const std::string& name : found->second.frameNames)
        if (auto frame = frames().byName.find(name);
            frame != frames().byName.end() && frame->second->texture == found->second.texture)
            frames().byName.erase(frame);
    frames().atlases.erase(found);
}

Ref<SpriteFrame> SpriteFrames::frame(std::string_view name) {
    auto found = find(name);
    if (!found)
        noteMissing(name);
    return found;
}

Ref<SpriteFrame> SpriteFrames::find(std::string_view name) const {
    auto found = frames().byName.find(name);
    return found == frames().byName.end() ? nullptr : found->second;
}

void SpriteFrames::add(Ref<SpriteFrame> frame) {
    if (frame)
        frames().byName[frame->name] = std::move(frame);
}

void SpriteFrames::clear() {
    frames().byName.clear();
    frames().atlases.clear();
}

} // namespace engine
