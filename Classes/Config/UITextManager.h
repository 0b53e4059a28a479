#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <string>
#include <string_view>

/// One interface text, found by its key.
struct TextInfo {
    std::string key;  // one word, case-sensitive
    std::string text; // often a format with "%d" and "%s" places

    void columns(auto& io) { io(key, text); }
    const std::string& keyId() const { return key; }
};

/// Every word the player reads outside the talk tables.
class UITextManager : public ServerCommon::Singleton<UITextManager> {
public:
    static constexpr std::string_view kPath = "client/csv/uiinfo.csv";

    bool Load(std::string_view path) { return texts.load(path); }
    /// The text of `key`, or null after the simple message box has said that it is missing.
    const TextInfo* FindTextInfo(std::string_view key) const;

private:
    Table<TextInfo, std::string> texts;
};

/// The interface text of `key`, or the key itself when the table lacks it, so a gap shows as its name.
std::string uiText(std::string_view key);
