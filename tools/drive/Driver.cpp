#include "drive/Driver.h"

#include "Game/Launch.h"
#include "drive/Commands.h"
#include "drive/Session.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

using json = nlohmann::ordered_json;

std::string dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ok() {
    return dump({{"ok", true}});
}

std::string error(std::string_view what) {
    return dump({{"error", what}});
}

/// The value that a game handler gives, or `absent` while the game has none.
json gameValue(std::string_view name, json absent) {
    const ToolCommand* handler = findToolCommand(name);
    if (!handler)
        return absent;
    const ToolAnswer answer = (*handler)({});
    if (!answer.ok)
        return absent;
    json value = json::parse(answer.text, nullptr, false);
    return value.is_discarded() ? absent : value;
}

std::string look(const Session& session) {
    const Sight sight = session.look();
    json images = json::array();
    for (const ShownImage& image : sight.images) {
        json shown = {{"name", image.name}, {"x", image.x}, {"y", image.y}};
        if (image.dimmed)
            shown["dimmed"] = true;
        images.push_back(std::move(shown));
    }
    json missing = json::array();
    for (const std::string& name : engine::missingNames())
        missing.push_back(name);
    return dump({{"state", gameValue("state", nullptr)},
                 {"open", gameValue("layers", json::array())},
                 {"texts", sight.texts},
                 {"images", images},
                 {"missing", missing}});
}

std::string game(const GameCommand& command) {
    const ToolCommand* handler = findToolCommand(command.name);
    if (!handler)
        return error(fmt::format("the game does not take \"{}\" yet", command.name));
    const ToolAnswer answer = (*handler)(command.argument);
    if (!answer.ok)
        return error(answer.text);
    // A control that reports something (the requests kept, the player's values) says it.
    return answer.text.empty() || answer.text == "true" ? ok()
                                                        : fmt::format(R"({{"answer":{}}})", answer.text);
}

} // namespace

std::string Driver::answer(std::string_view line) {
    auto parsed = parseCommand(line);
    if (const auto* wrong = std::get_if<std::string>(&parsed))
        return error(*wrong);
    return std::visit(
        [this](const auto& command) -> std::string {
            using Kind = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<Kind, Frames>)
                session.frames(command.count);
            else if constexpr (std::is_same_v<Kind, Tap>)
                session.tap(command.at);
            else if constexpr (std::is_same_v<Kind, Drag>)
                session.drag(command.from, command.to);
            else if constexpr (std::is_same_v<Kind, Type>) {
                if (!session.type(command.text))
                    return error("no text field takes input");
            } else if constexpr (std::is_same_v<Kind, Back>)
                session.back();
            else if constexpr (std::is_same_v<Kind, Shot>) {
                if (!session.shot(command.file))
                    return error(fmt::format("cannot write {}", command.file.string()));
            } else if constexpr (std::is_same_v<Kind, Look>)
                return look(session);
            else if constexpr (std::is_same_v<Kind, GameCommand>)
                return game(command);
            return ok();
        },
        std::get<Command>(parsed));
}

} // namespace drive
