#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines go to the standard error stream.
void logLine(LogLevel level, std::string_view line);
void setLogThreshold(LogLevel quietest);
/// Sees every line, whatever the threshold.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The simple message box. It never blocks: the text is logged and, where there is a stage, shown for a
/// while.
void alert(std::string_view text, std::string_view title);
void setAlertPresenter(std::function<void(std::string_view text, std::string_view title)> presenter);

/// Records a frame, file or text key that the pack lacks. Each name is logged once.
void noteMissing(std::string_view name);
const std::set<std::string, std::less<>>& missingNames();

} // namespace engine
