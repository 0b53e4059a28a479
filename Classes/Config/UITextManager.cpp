/*
 * Finds interface texts by key; a missing key is noted and reported on each lookup, and uiText
 * then returns the key.
 */
#include "Config/UITextManager.h"

#include "engine/base/Log.h"

const TextInfo* UITextManager::FindTextInfo(std::string_view key) const {
    const TextInfo* found = texts.find(std::string(key));
    if (!found) {
        engine::noteMissing(key);
        engine::alert("find text null", "error");
    }
    return found;
}

std::string uiText(std::string_view key) {
    const TextInfo* found = UITextManager::Instance()->FindTextInfo(key);
    return found ? found->text : std::string(key);
}
