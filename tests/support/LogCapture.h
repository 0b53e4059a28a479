#pragma once

#include "engine/base/Log.h"

/// Collects everything that is logged while it lives.
struct LogCapture {
    std::string text;

    LogCapture() {
        engine::setLogListener([this](engine::LogLevel, std::string_view line) { (text += line) += '\n'; });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogListener({}); }
};
