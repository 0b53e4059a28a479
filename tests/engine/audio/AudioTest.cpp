/*
 * Checks music and effect playback on SDL's dummy and disk drivers, and the behaviour left when no
 * driver opens. A temporary pack supplies the tone, and a log capture shows failures that the
 * playing state alone would hide. Because the audio object is shared by the whole process, the
 * driver tests run in child processes, which leaves the parent's audio untouched for the last
 * test.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kTune = "res/music/tone.mp3";

/// A pack that holds one short mp3 tone.
struct TonePack {
    TempFolder folder;
    TonePack() {
        // The dereference needs the tone to be present in the source tree. The packed name must
        // equal kTune.
        folder.write("res/music/tone.mp3", *readFile(TESTS_SOURCE_DIR "/engine/audio/tone.mp3"));
        setPackRoot(folder.path());
    }
};

} // namespace

/// The device opens once in a process and, once ended, stays closed: each driver is tried in a process of
/// its own, the test's program run again for this test alone.
class AudioOnDriver : public testing::TestWithParam<const char*> {
protected:
    static constexpr const char* kAlone = "BANNERS_AUDIO_TEST_ALONE";

    /// True in the process that runs the test; otherwise runs it in a new one and checks that it passed.
    static bool runsAlone() {
        // The variable is set only in the child, which keeps the child from starting a further
        // process.
        if (std::getenv(kAlone))
            return true;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // For a parameterised test the names carry the instance, as in
        // Drivers/AudioOnDriver.PlaysMp3MusicAndEffects/0, so the child runs one driver only.
        const std::string filter =
            std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
        const pid_t child = ::fork();
        // Reached only if execl fails, _exit ends the copy without running the parent's exit
        // handlers, and 127 makes the check below fail.
        if (child == 0) {
            ::setenv(kAlone, "1", 1);
            ::execl("/proc/self/exe", "audio-test", filter.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // A status of -1 does not read as a normal exit, so a failed waitpid fails the test too.
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test alone failed";
        return false;
    }
};

TEST_P(AudioOnDriver, PlaysMp3MusicAndEffects) {
    if (!runsAlone())
        return;
    // The environment must be set before the first Audio::shared(), since SDL reads the driver
    // name when it opens the device. The disk driver writes its samples to out.raw inside the
    // pack's folder.
    TonePack pack;
    ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
    ::setenv("SDL_DISKAUDIOFILE", (pack.folder.path() / "out.raw").c_str(), 1);
    LogCapture log;
    Audio& audio = Audio::shared();
    ASSERT_TRUE(audio.hasDevice()) << log.text;

    audio.playMusic(kTune, true);
    audio.playEffect(kTune);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), kTune);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopAllEffects();
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    // The state checks above would hold without a device as well, so the log is what shows that
    // the tone was really loaded.
    EXPECT_THAT(log.text, Not(HasSubstr("cannot")));
    audio.end();
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioOnDriver, testing::Values("dummy", "disk"));

// This runs in the parent process and needs to be the first there to use Audio::shared().
TEST(Audio, WithoutADeviceKeepsTheMusicStateAndNotesMissingFiles) {
    TonePack pack;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    Audio& audio = Audio::shared();
    EXPECT_FALSE(audio.hasDevice());

    audio.playMusic(kTune, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), kTune);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playEffect("res/music/absent.mp3");
    audio.playEffect("res/music/absent.mp3");
    audio.playMusic("res/music/gone.mp3", false);
    EXPECT_TRUE(missingNames().contains("res/music/absent.mp3"));
    EXPECT_TRUE(missingNames().contains("res/music/gone.mp3"));

    // Ending differs from having no device: before it the music state was still kept, after it a
    // request to play changes nothing.
    audio.end();
    audio.playMusic(kTune, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
}
