#pragma once

#include "engine/base/Geometry.h"

namespace bench {

/// An OpenGL ES 2 context on an off-screen buffer of `pixels`, current on this thread, as a Java host
/// holds one; Mesa's surfaceless platform needs neither a display nor a GPU. False when there is none.
bool openGraphicsContext(engine::Size pixels);
/// Waits until the context has drawn everything asked of it, so that a frame's time is whole.
void finishDrawing();

} // namespace bench
