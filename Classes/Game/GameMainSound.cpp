/*
 * Plays music and sound effects as far as the player's switches allow, and stores those switches
 * when they change. The play methods test backMusic or effect first and do nothing when it is off,
 * while the stop methods work regardless.
 */
#include "Game/GameMain.h"

#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kEffectKey = "effect";
constexpr std::string_view kMoneyTipKey = "MoneyTip";

constexpr int kEffectGroupSize = 100;
/// Effect numbers below this within their group get a leading zero.
constexpr int kTwoDigits = 10;

/// Stores a changed setting at once, so that it survives a kill.
bool storeSetting(bool& field, bool value, std::string_view key) {
    // The result tells whether the value changed, so setting the same value twice neither writes
    // the settings nor stops the music again.
    if (field == value)
        return false;
    field = value;
    engine::settings().setBool(key, value);
    engine::settings().flush();
    return true;
}

} // namespace

void GameMain::setBackMusic(bool on) {
    if (storeSetting(backMusic, on, kMusicKey) && !on)
        stopBackMusic();
}

void GameMain::setEffect(bool on) {
    storeSetting(effect, on, kEffectKey);
}

void GameMain::setMoneyTip(bool on) {
    storeSetting(moneyTip, on, kMoneyTipKey);
}

void GameMain::playerBackGroundMusic(std::string_view path, bool loop) {
    // With music off the path is dropped, not remembered: setBackMusic(true) alone starts nothing
    // until this is called again.
    if (!backMusic)
        return;
    engine::Audio::shared().stopMusic();
    engine::Audio::shared().playMusic(path, loop);
}

void GameMain::playerEffact(std::string_view path, bool loop) {
    if (effect)
        engine::Audio::shared().playEffect(path, loop);
}

std::string GameMain::effectFile(SoundEffectType number) {
    // Number 305 splits into group 3 and 5 within it, giving res/music/effect_03_05.mp3; 312 gives
    // effect_03_12.mp3.
    const int value = static_cast<int>(number);
    const int group = value / kEffectGroupSize, within = value % kEffectGroupSize;
    return fmt::format("res/music/effect_0{}_{}{}.mp3", group, within < kTwoDigits ? "0" : "", within);
}

void GameMain::playerEffact(SoundEffectType number) {
    if (effect)
        engine::Audio::shared().playEffect(effectFile(number), false);
}

void GameMain::playerEffactButton() {
    playerEffact(SoundEffectType::Button);
}

void GameMain::stopBackMusic() {
    engine::Audio::shared().stopMusic();
}

void GameMain::stopAllEffact() {
    engine::Audio::shared().stopAllEffects();
}
