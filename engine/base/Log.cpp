/*
 * Sends each log line to the standard error stream and then to an optional listener, and remembers
 * which names were reported missing. All of it hangs on one Journal, created at first use. Alerts
 * take the same road as warnings before they reach their presenter, so they are logged even when
 * none is set.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct Journal {
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::function<void(LogLevel, std::string_view)> listener;
    std::function<void(std::string_view, std::string_view)> alertPresenter;
    std::set<std::string, std::less<>> missing;

    Journal() { logger.set_pattern("%T.%e %l: %v"); }
};

// Never destroyed, so that other objects may log while the process ends.
Journal& journal() {
    static auto* const instance = new Journal;
    return *instance;
}

spdlog::level::level_enum native(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    // Leaves the switch for the shared return, so a value outside the enum is also treated as an
    // error.
    case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

} // namespace

void logLine(LogLevel level, std::string_view line) {
    journal().logger.log(native(level), line);
    // The threshold is applied inside the logger alone, so the listener also gets lines that were
    // not printed. A listener that logs re-enters this function and has to end that recursion
    // itself.
    if (journal().listener)
        journal().listener(level, line);
}

void setLogThreshold(LogLevel quietest) {
    journal().logger.set_level(native(quietest));
}

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    journal().listener = std::move(listener);
}

void alert(std::string_view text, std::string_view title) {
    logWarning("{}: {}", title, text);
    if (journal().alertPresenter)
        journal().alertPresenter(text, title);
}

void setAlertPresenter(std::function<void(std::string_view, std::string_view)> presenter) {
    journal().alertPresenter = std::move(presenter);
}

void noteMissing(std::string_view name) {
    // emplace reports whether the name was new; a repeated one is already in the set and logs
    // nothing.
    if (journal().missing.emplace(name).second)
        logWarning("the pack has no \"{}\"", name);
}

const std::set<std::string, std::less<>>& missingNames() {
    return journal().missing;
}

} // namespace engine
