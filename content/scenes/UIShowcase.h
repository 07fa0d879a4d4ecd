#pragma once
// "UIShowcase": every UI control and the on-screen touch controls laid out like the game's HUD and
// menus, over a lit 3D shot with particles and a tracer; the screen to look at after changing a kit.
namespace engine {
class Scene;
}

namespace content {

void BuildUIShowcase(engine::Scene& scene);

}  // namespace content
