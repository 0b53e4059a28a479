// The test's own drawing surface, as a Java view would hold one: an OpenGL ES 2 context on an off-screen
// buffer of Mesa's surfaceless platform, which needs neither a display nor a GPU. The library under test
// never makes a context; it draws into this one. Also reads the frames back and compares them with
// pictures saved by the tool that runs the game without a window.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kChannels = 3;

struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    int width = 0, height = 0;
};

Context& current() {
    static Context held;
    return held;
}

std::string utf8(JNIEnv* env, jstring text) {
    const char* bytes = env->GetStringUTFChars(text, nullptr);
    std::string copy = bytes ? bytes : "";
    env->ReleaseStringUTFChars(text, bytes);
    return copy;
}

/// The frame now in the buffer, RGBA rows from the top.
std::vector<uint8_t> frame() {
    const Context& held = current();
    const size_t rowBytes = static_cast<size_t>(held.width) * kBytesPerPixel;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(held.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, held.width, held.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> upright(pixels.size());
    for (int y = 0; y < held.height; ++y)
        std::copy_n(pixels.data() + rowBytes * static_cast<size_t>(held.height - 1 - y), rowBytes,
                    upright.data() + rowBytes * static_cast<size_t>(y));
    return upright;
}

} // namespace

extern "C" {

/// Makes a context of `width` x `height` pixels current on the calling thread; false when it cannot.
JNIEXPORT jboolean JNICALL Java_com_platform_Surface_open(JNIEnv*, jclass, jint width, jint height) {
    Context& held = current();
    const auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!platformDisplay)
        return JNI_FALSE;
    held.display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (held.display == EGL_NO_DISPLAY || !eglInitialize(held.display, nullptr, nullptr))
        return JNI_FALSE;
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(held.display, wanted, &config, 1, &found) || found == 0)
        return JNI_FALSE;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    held.surface = eglCreatePbufferSurface(held.display, config, size);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    held.context = eglCreateContext(held.display, config, EGL_NO_CONTEXT, version);
    if (held.surface == EGL_NO_SURFACE || held.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(held.display, held.surface, held.surface, held.context))
        return JNI_FALSE;
    held.width = width;
    held.height = height;
    return JNI_TRUE;
}

/// Loses the context as a paused application does: everything made in it is gone.
JNIEXPORT void JNICALL Java_com_platform_Surface_close(JNIEnv*, jclass) {
    Context& held = current();
    if (held.display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(held.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(held.display, held.context);
    eglDestroySurface(held.display, held.surface);
    held.context = EGL_NO_CONTEXT;
    held.surface = EGL_NO_SURFACE;
}

/// Saves the frame in the buffer as a PNG.
JNIEXPORT jboolean JNICALL Java_com_platform_Surface_save(JNIEnv* env, jclass, jstring file) {
    std::vector<uint8_t> pixels = frame();
    const Context& held = current();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), held.width, held.height, 32, held.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, utf8(env, file).c_str()) == 0;
    SDL_FreeSurface(picture);
    return saved ? JNI_TRUE : JNI_FALSE;
}

/// The share of the frame's pixels of which some colour channel differs from the picture's by more than
/// `tolerance`; 1 when the picture cannot be read or is of another size.
JNIEXPORT jdouble JNICALL Java_com_platform_Surface_differingShare(JNIEnv* env, jclass, jstring file,
                                                                   jint tolerance) {
    SDL_Surface* loaded = IMG_Load(utf8(env, file).c_str());
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    const Context& held = current();
    if (!picture || picture->w != held.width || picture->h != held.height) {
        SDL_FreeSurface(picture);
        return 1;
    }
    const std::vector<uint8_t> pixels = frame();
    long differing = 0;
    for (int y = 0; y < held.height; ++y) {
        const auto* expected =
            static_cast<const uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        const uint8_t* drawn = pixels.data() + static_cast<size_t>(y) * held.width * kBytesPerPixel;
        for (int x = 0; x < held.width; ++x) {
            int most = 0;
            for (int channel = 0; channel < kChannels; ++channel)
                most = std::max(most, std::abs(expected[x * kBytesPerPixel + channel] -
                                               drawn[x * kBytesPerPixel + channel]));
            differing += most > tolerance ? 1 : 0;
        }
    }
    SDL_FreeSurface(picture);
    return static_cast<double>(differing) / (static_cast<double>(held.width) * held.height);
}

} // extern "C"
