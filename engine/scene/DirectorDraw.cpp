// Drawing a frame: the scene on show and, during a fade, the shade over it.
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

void Director::draw(Canvas& canvas) {
    const float scale = pixelScale();
    const Rect frame = windowRect();
    const Rect shown = visibleRect();
    // Design units (y up) to window pixels (y down).
    canvas.setDesignToPixels(
        {scale, 0, 0, -scale, -frame.left() * scale, window.height + frame.bottom() * scale});
    canvas.beginFrame(kBlack);
    // What stands beyond the design screen stays off the bands.
    canvas.pushClip(Affine::translation(shown.origin), shown.size);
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
    canvas.popClip();
    canvas.endFrame();
    dirty = false;
}

} // namespace engine
