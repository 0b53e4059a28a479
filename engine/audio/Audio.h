#pragma once

#include <string_view>

namespace engine {

/// Background music and sound effects from packaged mp3 files. The device opens on first use; without
/// one everything is silently accepted and the music's state is still kept. A missing file is one log
/// line (and noted as missing).
class Audio {
public:
    static Audio& shared();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started and neither stopped, paused nor (when it does not loop) played to its end.
    bool isMusicPlaying() const;
    /// The file of the music last started, empty when stopped.
    std::string_view currentMusic() const;
    void playEffect(std::string_view file, bool loop = false);
    void stopAllEffects();
    /// Opens the device if it has not been tried yet; false when running silent.
    bool hasDevice();
    /// Closes the device; later calls do nothing.
    void end();
};

} // namespace engine
