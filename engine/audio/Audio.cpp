/*
 * Plays music and effects through SDL_mixer, with all state in one Mixer that the Audio methods
 * share. Its device starts as Untried, becomes Open or Silent at the first attempt to open it, and
 * stays Ended after end(). Calls that play something go through opened() and look the file up in
 * the pack. The music's name, loop and pause flags are kept apart from the device, so queries also
 * answer in a silent run. Loaded effects are cached by name until end(), while only one piece of
 * music is held at a time.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {
namespace {

// The pack's music is made at this rate and its effects at a lower one: music then plays with nothing to
// resample while it plays, and each effect is converted once, as it loads.
constexpr int kFrequency = 32000;
constexpr int kChannels = 2;
constexpr int kChunkBytes = 2048;
constexpr int kEffectChannels = 16;
constexpr int kForeverLoops = -1;
// For Mix_PlayMusic the number is how many times to play; Mix_PlayChannel counts extra repeats
// instead, which is why playEffect passes 0 for a single run.
constexpr int kOnce = 1;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

enum class Device { Untried, Open, Silent, Ended };

struct Mixer {
    Device device = Device::Untried;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    std::string musicFile;
    bool musicLoops = false;
    bool musicPaused = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> effects;
};

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

// Tries the device once only. A failure is remembered as Silent, so later calls neither retry nor
// log again, and after end() the answer is false.
bool opened() {
    Mixer& state = mixer();
    if (state.device != Device::Untried)
        return state.device == Device::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("no audio ({}); running silent", SDL_GetError());
        state.device = Device::Silent;
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
        logInfo("no audio device ({}); running silent", Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, as end() will not do so for a Silent
        // device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.device = Device::Silent;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kEffectChannels);
    state.device = Device::Open;
    return true;
}

/// The file's path, or nothing (and a note) when the pack lacks it.
std::optional<std::string> locate(std::string_view file) {
    if (!isPackaged(file)) {
        noteMissing(file);
        return std::nullopt;
    }
    return fullPath(file).string();
}

// The cache owns the chunk and the pointer stays good until end(). Null means missing or
// unreadable; failures are not cached, so the next call tries the file again.
Mix_Chunk* effect(std::string_view file) {
    Mixer& state = mixer();
    if (const auto cached = state.effects.find(file); cached != state.effects.end())
        return cached->second.get();
    const auto path = locate(file);
    if (!path)
        return nullptr;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk{Mix_LoadWAV(path->c_str())};
    if (!chunk) {
        logError("cannot play {}: {}", *path, Mix_GetError());
        return nullptr;
    }
    return state.effects.emplace(std::string(file), std::move(chunk)).first->second.get();
}

} // namespace

Audio& Audio::shared() {
    static Audio instance;
    return instance;
}

bool Audio::hasDevice() {
    return opened();
}

void Audio::playMusic(std::string_view file, bool loop) {
    Mixer& state = mixer();
    if (state.device == Device::Ended)
        return;
    // This must come before the new name is stored, because stopMusic() clears it.
    stopMusic();
    state.musicFile = file;
    state.musicLoops = loop;
    const auto path = locate(file);
    // The path is checked first, so a missing file is noted even in a silent run and does not
    // cause the device to be opened.
    if (!path || !opened())
        return;
    state.music.reset(Mix_LoadMUS(path->c_str()));
    if (!state.music || Mix_PlayMusic(state.music.get(), loop ? kForeverLoops : kOnce) != 0)
        logError("cannot play {}: {}", *path, Mix_GetError());
}

void Audio::stopMusic() {
    Mixer& state = mixer();
    if (state.device == Device::Ended)
        return;
    if (state.device == Device::Open)
        Mix_HaltMusic();
    state.music.reset();
    state.musicFile.clear();
    state.musicPaused = false;
}

// The flag is set even without a device, so that isMusicPlaying() and resumeMusic() behave alike
// in a silent run.
void Audio::pauseMusic() {
    Mixer& state = mixer();
    if (state.device == Device::Ended || state.musicFile.empty())
        return;
    state.musicPaused = true;
    if (state.device == Device::Open)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    Mixer& state = mixer();
    if (state.device == Device::Ended || !state.musicPaused)
        return;
    state.musicPaused = false;
    if (state.device == Device::Open)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    const Mixer& state = mixer();
    if (state.device == Device::Ended || state.musicFile.empty() || state.musicPaused)
        return false;
    // Only an open device with loaded, unlooped music can tell that a piece has run out. Otherwise
    // the recorded state decides: a silent run reports the music as playing until it is paused or
    // stopped.
    if (state.device == Device::Open && state.music && !state.musicLoops)
        return Mix_PlayingMusic() != 0;
    return true;
}

// The view points into the shared state and holds only until the music is next started or stopped.
std::string_view Audio::currentMusic() const {
    return mixer().musicFile;
}

void Audio::playEffect(std::string_view file, bool loop) {
    if (mixer().device == Device::Ended)
        return;
    if (!opened()) {
        // Called just for its note about a missing file, which a silent run should still produce.
        locate(file);
        return;
    }
    // With every channel busy the effect is dropped, as a crowded mixer would.
    if (Mix_Chunk* chunk = effect(file))
        Mix_PlayChannel(kAnyChannel, chunk, loop ? kForeverLoops : 0);
}

void Audio::stopAllEffects() {
    if (mixer().device == Device::Open)
        Mix_HaltChannel(kAllChannels);
}

// Music and chunks are freed before the mixer closes, and the static Mixer then has nothing left
// to free when it is destroyed at exit. Setting Ended last turns later calls away, so the device
// is not opened again.
void Audio::end() {
    Mixer& state = mixer();
    if (state.device == Device::Open) {
        Mix_HaltChannel(kAllChannels);
        Mix_HaltMusic();
        state.music.reset();
        state.effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.musicFile.clear();
    state.musicPaused = false;
    state.device = Device::Ended;
}

} // namespace engine
