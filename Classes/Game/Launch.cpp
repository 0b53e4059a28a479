#include "Game/Launch.h"

#include "Game/Rules/DesignSize.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"

#include <map>

namespace {

constexpr std::string_view kResourceDirectory = "res";
constexpr float kFrameSeconds = 0.025f;

std::map<std::string, ToolCommand, std::less<>>& toolCommands() {
    static std::map<std::string, ToolCommand, std::less<>> commands;
    return commands;
}

} // namespace

void launchGame(const LaunchOptions&) {
    engine::setResourceDirectory(std::string(kResourceDirectory));
    engine::Director& director = engine::Director::shared();
    director.setDesignSize(designSizeFor(director.windowSize()));
    director.setAnimationInterval(kFrameSeconds);
}

void installToolCommand(std::string name, ToolCommand handler) {
    toolCommands().insert_or_assign(std::move(name), std::move(handler));
}

const ToolCommand* findToolCommand(std::string_view name) {
    const auto found = toolCommands().find(name);
    return found == toolCommands().end() ? nullptr : &found->second;
}

void clearToolCommands() {
    toolCommands().clear();
}
