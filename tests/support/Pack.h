#pragma once

#include "engine/base/Files.h"
#include "engine/render/Canvas.h"
#include "support/PackRoot.h"
#include "support/TempFolder.h"

#include <functional>
#include <string_view>

/// A pack of a test's own, with pictures drawn for it.
struct TestPack : TempFolder {
    TestPack() { engine::setPackRoot(path()); }

    PackRootKept kept; // built before the root changes, and so set back after the folder is gone

    /// A PNG at res/<name>, see-through until `paint` draws on it.
    void painted(std::string_view name, engine::Size pixels,
                 const std::function<void(engine::Canvas&)>& paint) const {
        auto canvas = engine::Canvas::createSoftware(pixels);
        canvas->clear({0, 0, 0, 0});
        paint(*canvas);
        std::filesystem::create_directories((path() / "res" / name).parent_path());
        canvas->savePng(path() / "res" / name);
    }
    /// A PNG of one colour.
    void picture(std::string_view name, engine::Size pixels, engine::Color color = engine::kWhite) const {
        painted(name, pixels, [color](engine::Canvas& canvas) { canvas.clear(color); });
    }
    void file(std::string_view name, std::string_view bytes) const {
        write(std::string("res/") += name, bytes);
    }
};
