#include "engine/render/BlobShadow.h"

#include "engine/render/Renderer.h"

namespace engine {

void BlobShadow::OnEnable() {
    Renderer::Track(*this, true);
}
void BlobShadow::OnDisable() {
    Renderer::Track(*this, false);
}

}  // namespace engine
