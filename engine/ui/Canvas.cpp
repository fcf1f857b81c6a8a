/*
 * Multiplies pixels per world unit by the canvas's world scale: without a camera, 100 * 0.01 gives
 * 1.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Camera* camera = Camera::main();
    const float ppu = camera ? camera->PixelsPerUnit() : kReferencePixelsPerUnit;
    return ppu * transform()->lossyScale().x;
}

}  // namespace engine
