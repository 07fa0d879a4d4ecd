#pragma once
// The view through a rifle scope: a round window with a fine reticle, black all round, over the
// whole screen and under the HUD. The scoped guns show it while they aim.

namespace engine {
class GameObject;
}

namespace content {

/// A hidden scope view canvas; its window keeps its shape on any screen (it is the screen's height).
engine::GameObject& BuildScopeView();

}  // namespace content
