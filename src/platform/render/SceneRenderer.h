#pragma once

// SceneRenderer: draws one frame of a scene: the background, the world through the main
// camera, the world-space canvases (billboards) and the screen-space canvases on top, in
// their sorting order. It only reads the scene.

namespace Tallgrass::Engine {

class Graphics;
class Scene;

void RenderScene(const Scene& scene, Graphics& graphics);

}  // namespace Tallgrass::Engine
