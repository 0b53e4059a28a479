#pragma once

#include "engine/base/Files.h"
#include "support/FreshSingletons.h"
#include "support/TempFolder.h"

#include <string>
#include <string_view>

/// A pack of a test's own: table files under its resource folder, each written as the tables are,
/// with a byte-order mark and a header line before the rows.
class TablePack {
public:
    /// Every table manager starts empty: a load keeps what an earlier one read, and this pack's tables
    /// have not been read yet.
    TablePack() {
        renewTables();
        engine::setPackRoot(folder.path());
    }

    void table(std::string_view path, std::string_view rows) const {
        raw(path, std::string("\xEF\xBB\xBF") + "header\n" + std::string(rows));
    }
    void raw(std::string_view path, std::string_view bytes) const {
        folder.write("res/" + std::string(path), bytes);
    }
    std::filesystem::path fullPath(std::string_view path) const { return folder.path() / "res" / path; }

private:
    PackRootKept kept; // the pack that later tests read
    TempFolder folder;
};
