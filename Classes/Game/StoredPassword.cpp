/*
 * Seals a password with libsodium's secretbox and turns it into base64 text of nonce, tag and
 * ciphertext, and back. Both directions get their key from installationKey, which reads the key
 * file or, while there is no settings folder, uses a key held for the life of the process.
 * Failures come back as an empty string, so a caller cannot tell them from an empty password.
 */
#include "Game/StoredPassword.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

#include <sodium.h>

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kKeyFile = "password.key";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

Key& memoryKey() {
    static Key key = [] {
        Key fresh{};
        crypto_secretbox_keygen(fresh.data());
        return fresh;
    }();
    return key;
}

/// The installation's key; made and saved the first time when `create` is set.
std::optional<Key> installationKey(bool create) {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0)
        return std::nullopt;
    const std::filesystem::path& folder = engine::settings().folder();
    if (folder.empty())
        return memoryKey();
    const std::filesystem::path path = folder / kKeyFile;
    if (const std::optional<std::string> bytes = engine::readFile(path)) {
        Key key{};
        if (bytes->size() != key.size()) {
            engine::logWarning("the password key is damaged; the stored password is forgotten");
            return std::nullopt;
        }
        std::copy(bytes->begin(), bytes->end(), key.begin());
        return key;
    }
    // Revealing stops here: a key made now could not open text sealed earlier.
    if (!create)
        return std::nullopt;
    Key key{};
    crypto_secretbox_keygen(key.data());
    // The key is handed out only after it is written; text sealed under an unsaved key could not
    // be opened in a later run.
    if (!engine::writeAtomically(path,
                                 std::string_view(reinterpret_cast<const char*>(key.data()), key.size())))
        return std::nullopt;
    return key;
}

} // namespace

std::string protectPassword(std::string_view password) {
    if (password.empty())
        return {};
    const std::optional<Key> key = installationKey(true);
    if (!key)
        return {};
    // An 8-byte password takes 24 + 16 + 8 = 48 bytes, which become 64 base64 characters.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                      password.size());
    unsigned char* nonce = sealed.data();
    // A new nonce for each call, as one key seals every password; the same password gives
    // different text each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(), nonce,
                          key->data());
    std::string text(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kBase64);
    // The encoded length counts the terminating zero, which must not be stored.
    text.resize(text.find('\0'));
    return text;
}

std::string revealPassword(std::string_view stored) {
    if (stored.empty())
        return {};
    const std::optional<Key> key = installationKey(false);
    if (!key)
        return {};
    std::vector<unsigned char> sealed(stored.size());
    size_t length = 0;
    // With fewer than 40 decoded bytes the unsigned subtractions that follow would wrap.
    if (sodium_base642bin(sealed.data(), sealed.size(), stored.data(), stored.size(), nullptr, &length,
                          nullptr, kBase64) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return {};
    const unsigned char* nonce = sealed.data();
    const size_t cipherLength = length - crypto_secretbox_NONCEBYTES;
    std::string password(cipherLength - crypto_secretbox_MACBYTES, '\0');
    // The tag is checked first, so altered text or another key yields nothing.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                   key->data()) != 0)
        return {};
    return password;
}
