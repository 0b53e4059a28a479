#pragma once

// The pack root is the process's own: a test that reads a pack of its own sets it back for those after it.

#include "engine/base/Files.h"

#include <filesystem>

/// Keeps the pack root for the life of the object and sets it back afterwards.
class PackRootKept {
public:
    PackRootKept() : root(engine::packRoot()) {}
    PackRootKept(const PackRootKept&) = delete;
    PackRootKept& operator=(const PackRootKept&) = delete;
    ~PackRootKept() { engine::setPackRoot(root); }

private:
    std::filesystem::path root;
};
