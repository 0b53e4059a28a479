/*
 * Answers command lines with one line of JSON each. Driver::answer parses the line, then either
 * acts on the session, passes a game command to the handler installed under its name, or gathers a
 * look. lookAt combines what two of those handlers report with what the session sees on the
 * screen, and lookAnswer writes that out as JSON. Failures become error objects instead of ending
 * the run of commands.
 */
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

// Indent -1 keeps the output on one line, and the replace handler swaps invalid UTF-8 for a
// substitute character where the default would throw.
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
    // With exceptions turned off, bad JSON comes back as a discarded value, which is treated like
    // a missing handler.
    json value = json::parse(answer.text, nullptr, false);
    return value.is_discarded() ? absent : value;
}

std::string lookAnswer(const Seen& seen) {
    json images = json::array();
    for (const ShownImage& image : seen.sight.images) {
        json shown = {{"name", image.name}, {"x", image.x}, {"y", image.y}};
        // The key is written only when true, so readers take its absence as not dimmed.
        if (image.dimmed)
            shown["dimmed"] = true;
        images.push_back(std::move(shown));
    }
    json placed = json::array();
    for (const ShownText& text : seen.sight.placedTexts)
        placed.push_back({{"text", text.text}, {"x", text.x}, {"y", text.y}});
    return dump({{"state", seen.state ? json(*seen.state) : json(nullptr)},
                 {"open", seen.open},
                 {"texts", seen.sight.texts},
                 {"images", images},
                 {"placed", placed},
                 {"missing", seen.missing}});
}

// An empty or "true" answer becomes the plain ok reply. Other text is pasted in unquoted, so [3,4]
// gives {"answer":[3,4]}, and the reply is valid JSON only if the handler's text is.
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

Seen lookAt(const Session& session) {
    Seen seen;
    // State stays unset when the handler is absent, fails or gives something other than an
    // integer; lookAnswer then writes null.
    if (const json state = gameValue("state", nullptr); state.is_number_integer())
        seen.state = state.get<int>();
    // The empty array as fallback makes the loop run zero times while the game has no such
    // handler. Entries that are not integers are skipped.
    for (const json& kind : gameValue("layers", json::array()))
        if (kind.is_number_integer())
            seen.open.push_back(kind.get<int>());
    seen.sight = session.look();
    seen.missing.assign(engine::missingNames().begin(), engine::missingNames().end());
    return seen;
}

std::string Driver::answer(std::string_view line) {
    auto parsed = parseCommand(line);
    // The message is ruled out first, so std::get at the end of this function finds a Command and
    // cannot throw.
    if (const auto* wrong = std::get_if<std::string>(&parsed))
        return error(*wrong);
    // The branch is picked at compile time for each command type. Look and game commands return
    // their own answer; the others fall through to the shared ok below. A type added to Command
    // without a branch here would still compile and simply answer ok.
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
                return lookAnswer(lookAt(session));
            else if constexpr (std::is_same_v<Kind, GameCommand>)
                return game(command);
            return ok();
        },
        std::get<Command>(parsed));
}

} // namespace drive
