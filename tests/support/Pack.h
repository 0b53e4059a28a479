#pragma once

#include "engine/base/Files.h"
#include "engine/render/Canvas.h"
#include "support/TempFolder.h"

#include <string_view>

/// A pack of a test's own, with pictures drawn for it.
struct TestPack : TempFolder {
    TestPack() { engine::setPackRoot(path()); }

    /// A PNG of one colour at res/<name>.
    void picture(std::string_view name, engine::Size pixels, engine::Color color = engine::kWhite) const {
        auto canvas = engine::Canvas::createSoftware(pixels);
        canvas->clear(color);
        std::filesystem::create_directories((path() / "res" / name).parent_path());
        canvas->savePng(path() / "res" / name);
    }
    void file(std::string_view name, std::string_view bytes) const {
        write(std::string("res/") += name, bytes);
    }
};
