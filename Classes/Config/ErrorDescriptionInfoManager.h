#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The player-facing text of a result code that the server sends back.
struct ErrorDescriptionInfo {
    int32_t code = 0;
    std::string text;

    void columns(auto& io) { io(code, text); }
    int32_t keyId() const { return code; }
};

class ErrorDescriptionInfoManager : public ServerCommon::Singleton<ErrorDescriptionInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/ErrorDescriptionInfo.csv";

    bool Load(std::string_view path) { return descriptions.load(path); }
    /// The code is cut to 16 bits first, so -1 finds the row of 65,535.
    const ErrorDescriptionInfo* FindErrorDescriptionInfo(int code) const {
        return descriptions.find(static_cast<TableKey>(code));
    }

private:
    Table<ErrorDescriptionInfo> descriptions;
};
