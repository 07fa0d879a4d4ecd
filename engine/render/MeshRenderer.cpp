/*
 * Puts a mesh renderer under the renderer's tracking from enable to disable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

// The material is copied, so later edits to the caller's have no effect here.
MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> m, Material mat) : mesh(std::move(m)), material(mat) {}

MeshRenderer::MeshRenderer(PrimitiveType primitive, Material mat)
    : MeshRenderer(Primitives::Get(primitive), mat) {}

void MeshRenderer::OnEnable() {
    Renderer::Track(*this, true);
}
void MeshRenderer::OnDisable() {
    Renderer::Track(*this, false);
}

}  // namespace engine
