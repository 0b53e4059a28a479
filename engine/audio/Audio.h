#pragma once

#include <string_view>

namespace engine {

/// Background music and sound effects from packaged mp3 files. Without an audio device everything is
/// silently accepted. A missing file is one log line.
class Audio {
public:
    static Audio& shared();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// The file of the music last started, empty when stopped.
    std::string_view currentMusic() const;
    void playEffect(std::string_view file, bool loop = false);
    void stopAllEffects();
    /// Closes the device; later calls do nothing.
    void end();
};

} // namespace engine
