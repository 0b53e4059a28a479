// Drawing a frame: the scene on show and, during a fade, the shade over it.
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

void Director::draw(Canvas& canvas) {
    const float scale = pixelScale();
    const Rect shown = visibleRect();
    // Design units (y up) to window pixels (y down).
    canvas.setDesignToPixels(
        {scale, 0, 0, -scale, -shown.left() * scale, window.height + shown.bottom() * scale});
    canvas.beginFrame(kBlack);
    Scene* scene = runningScene();
    float shade = 0;
    Color through = kBlack;
    fadeToDraw(scene, shade, through);
    if (scene)
        scene->visit(canvas, Affine::identity());
    if (shade > 0) {
        through.a = static_cast<uint8_t>(shade * kOpaque);
        canvas.fillRect(Affine::translation(shown.origin), shown.size, through);
    }
    canvas.endFrame();
    dirty = false;
}

} // namespace engine
