#pragma once

// SceneRenderer: draws one frame of a scene: the background, the world through the main
// camera, the world-space canvases (billboards) and the screen-space canvases on top, in
// their sorting order. It only reads the scene.

#include <memory>

namespace Tallgrass::Engine {

class Graphics;
class Scene;

// Buffers one frame fills and the next reuses, so that drawing a frame allocates nothing.
class SceneRenderCache {
public:
    SceneRenderCache();
    ~SceneRenderCache();
    SceneRenderCache(const SceneRenderCache&) = delete;
    SceneRenderCache& operator=(const SceneRenderCache&) = delete;

    struct Buffers;
    std::unique_ptr<Buffers> buffers;
};

void RenderScene(const Scene& scene, Graphics& graphics, SceneRenderCache& cache);
// The same with buffers of its own (tools that draw once).
void RenderScene(const Scene& scene, Graphics& graphics);

}  // namespace Tallgrass::Engine
