#pragma once

#include <string>
#include <string_view>

/// The account password as the settings store keeps it: encrypted and authenticated under a random key of
/// this installation, which lives in a file only its owner may read beside the settings. Until the host
/// opens the settings folder the key lives in memory only, like the settings themselves.

/// The text to store for `password`; empty for an empty password, or when no key can be had.
std::string protectPassword(std::string_view password);
/// The password back from its stored text; empty for anything that does not decrypt under this key.
std::string revealPassword(std::string_view stored);
