/*
 * Sets up EGL for drawing without a window: display, configuration, pbuffer surface and ES 2
 * context, made current on the calling thread. Any step that fails turns the result to false. The
 * second function blocks until the GL commands issued so far are complete, and needs that context
 * to be current.
 */
#include "bench/GraphicsContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace bench {

bool openGraphicsContext(engine::Size pixels) {
    const auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // An extension's function has to be looked up at run time, and null means that this EGL does
    // not offer it.
    if (!platformDisplay)
        return false;
    EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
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
    // eglChooseConfig also succeeds when nothing matches, so the count is checked too.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)
        return false;
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                           static_cast<EGLint>(pixels.height), EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    // eglCreateContext makes a context for the API bound on this thread, so the binding comes
    // first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    // Failures of the surface and the context are both caught here, before eglMakeCurrent is
    // tried.
    return surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT &&
           eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
}

void finishDrawing() {
    glFinish();
}

} // namespace bench
