#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value of a property list file: a dictionary, an array, a text, a number or a truth value.
struct PlistValue {
    enum class Kind { Dictionary, Array, Text, Integer, Real, Boolean, Other };
    Kind kind = Kind::Other;
    std::string text;
    double number = 0;
    bool truth = false;
    std::vector<PlistValue> items;
    std::vector<std::pair<std::string, PlistValue>> entries;

    // Declared here and defaulted where the type is complete, so that the pair of a dictionary entry
    // never asks for them while the type is still being defined.
    PlistValue();
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;
    ~PlistValue();

    /// The value of a dictionary's key; null for a missing key or a value that is no dictionary.
    const PlistValue* find(std::string_view key) const;
};

/// Null, with an error that names the file, when the text is no property list.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string_view fileName);

/// A picture atlas as a property list describes it: named, untrimmed, unrotated frames of one picture.
struct Atlas {
    struct Frame {
        std::string name;
        Rect pixelRect; ///< In the picture's pixels, y down.
    };
    std::string pictureFile; ///< Its packaged name, in the folder of the atlas file.
    std::vector<Frame> frames;
};

/// Null, with an error that names the file, for a damaged atlas.
std::optional<Atlas> parseAtlas(std::string_view xml, std::string_view fileName);

} // namespace engine
