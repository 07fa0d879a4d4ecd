#pragma once
// The home screen's 3D shot: the player's soldier with the equipped primary weapon on a lit
// concrete pad at dusk, crates behind him, the camera slowly circling him.

namespace content {

void BuildMenuBackdrop();

}  // namespace content
