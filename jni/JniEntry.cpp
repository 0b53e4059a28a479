// The library's entry points from the Java side: loading, the host's choices before the start (files
// folder, server), the renderer's callbacks and the store platform's three callbacks. Java calls them all
// on the renderer's thread, which is the game's. The input entry points are in JniInput.cpp.

#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Game/TestJni.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "jni/JavaBridge.h"
#include "jni/JavaPlatform.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

/// What the game draws on; made when the renderer first starts, let go of by the renderer's destruction.
/// A process that ends without it keeps the canvas to the end: the caches that a canvas empties when it
/// goes are gone by the time static objects are destroyed, and the context goes with the process.
std::unique_ptr<engine::Canvas>& screen() {
    static auto* canvas = new std::unique_ptr<engine::Canvas>();
    return *canvas;
}

constexpr std::string_view kGraphicsRestored = "graphics_restored";
/// Where the pack lies from the library's folder, as from the programs'.
constexpr std::string_view kPackFromLibrary = "../../pack";

/// Pixels per design unit from which the 2x pictures are worth loading, as on the desktop.
constexpr float kSharpScale = 1.5f;
constexpr float kSharpContent = 2;
/// The port of a login server whose address names none, as on the desktop's command line.
constexpr std::string_view kLoginServerPort = "5556";

/// What the host chose before the renderer first started.
struct HostChoices {
    /// The application's private files: settings, the password's key, the practice server's accounts.
    std::filesystem::path filesFolder;
    /// "host:port" of a game's login server; empty for the practice server inside.
    std::string server;
};

HostChoices& choices() {
    static HostChoices chosen;
    return chosen;
}

bool launched() {
    return screen() != nullptr;
}

/// The pack beside the library's own build folder.
void findPack() {
    Dl_info self{};
    if (::dladdr(reinterpret_cast<void*>(&findPack), &self) == 0 || !self.dli_fname)
        return;
    const std::filesystem::path library = std::filesystem::absolute(self.dli_fname);
    engine::setPackRoot((library.parent_path() / kPackFromLibrary).lexically_normal());
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    findPack();
    return jni::kVersion;
}

/// Names the application's files folder; called before the first `nativeInit`. Whether it can be used.
JNIEXPORT jboolean JNICALL Java_com_platform_GameRenderer_nativeSetFilesFolder(JNIEnv* env, jobject,
                                                                               jstring folder) {
    if (launched()) {
        engine::logWarning("the files folder is named once, before the renderer starts; this one is ignored");
        return JNI_FALSE;
    }
    const std::filesystem::path named = jni::utf8Of(env, folder);
    std::error_code error;
    if (named.empty() || !named.is_absolute() || (std::filesystem::create_directories(named, error), error)) {
        engine::logError("cannot keep the game's files in \"{}\": {}", named.string(),
                         error ? error.message() : std::string("it is no absolute path"));
        return JNI_FALSE;
    }
    choices().filesFolder = named;
    engine::settings().open(named);
    return JNI_TRUE;
}

/// The login server to play on, "host" or "host:port"; null or empty for the practice server inside the
/// library (the default). Called before the first `nativeInit`.
JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeSetServer(JNIEnv* env, jobject, jstring address) {
    if (launched()) {
        engine::logWarning("the server is chosen before the renderer starts; this choice is ignored");
        return;
    }
    std::string server = jni::utf8Of(env, address);
    if (!server.empty() && server.find(':') == std::string::npos)
        (server += ':') += kLoginServerPort;
    choices().server = std::move(server);
}

/// The renderer's first start launches the game; a later one (the context was lost and the host made a new
/// one) makes the drawing again in the new context and says that the pictures are back. The host holds its
/// OpenGL ES 2 context current on this thread.
JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    std::unique_ptr<engine::Canvas>& canvas = screen();
    engine::Director& director = engine::Director::shared();
    const engine::Size pixels{static_cast<float>(width), static_cast<float>(height)};
    if (canvas) {
        if (!canvas->restoreContext(pixels))
            engine::logError("the new graphics context cannot be drawn in");
        director.setWindowSize(pixels);
        director.notifications().post(kGraphicsRestored);
        director.markDirty();
        return;
    }
    canvas = engine::Canvas::forGraphicsContext(pixels);
    if (!canvas) {
        engine::logError("the game cannot start without an OpenGL ES 2 context to draw in");
        return;
    }
    engine::TextureCache::shared().useCanvas(canvas.get());
    director.setWindowSize(pixels);
    // As on the desktop: the pack's sharp pictures where a design unit takes several pixels.
    if (director.pixelScale() >= kSharpScale) {
        director.setContentScale(kSharpContent);
        engine::TextureCache::shared().setContentScale(kSharpContent);
    }
    LaunchOptions options;
    options.server = choices().server;
    options.dataFolder = choices().filesFolder;
    if (options.dataFolder.empty())
        engine::logWarning("no files folder was named: the settings and the practice accounts last only "
                           "while the library runs");
    options.storePlatform = [] { return std::make_unique<jni::JavaPlatform>(); };
    launchGame(options);
    GameMain::Instance()->getTestJni()->platformKind = TestJni::PLATFORM_QUOR;
}

/// One frame at the game's interval, drawn whole: the host shows a new buffer after every call.
JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeRender(JNIEnv*, jobject) {
    engine::Director& director = engine::Director::shared();
    if (!screen())
        return;
    if (director.isAnimating())
        director.step(director.animationInterval());
    director.draw(*screen());
    screen()->present();
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeOnPause(JNIEnv*, jobject) {
    engine::Director::shared().stopAnimation();
    engine::Audio::shared().pauseMusic();
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeOnResume(JNIEnv*, jobject) {
    engine::Director::shared().startAnimation();
    engine::Audio::shared().resumeMusic();
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeOnDestroy(JNIEnv*, jobject) {
    engine::Audio::shared().end();
    engine::settings().flush();
    GameMain::Instance()->release();
    // The scenes' pictures go before the screen that made them.
    engine::Director::shared().reset();
    screen().reset();
}

JNIEXPORT void JNICALL Java_com_platform_PlatformSDK_callServerLogin(JNIEnv* env, jclass, jstring userId,
                                                                     jstring session) {
    storePlatformLoggedIn(jni::utf8Of(env, userId), jni::utf8Of(env, session));
}

JNIEXPORT void JNICALL Java_com_platform_PlatformSDK_paySerialCallBack(JNIEnv* env, jclass, jstring order,
                                                                       jboolean paid) {
    storePlatformPaid(jni::utf8Of(env, order), paid == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_platform_PlatformSDK_callLogout(JNIEnv*, jclass) {
    storePlatformLoggedOut();
}

} // extern "C"
