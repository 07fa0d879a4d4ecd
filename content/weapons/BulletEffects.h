#pragma once
// What a bullet leaves behind: the tracer from the muzzle, the puff of the surface it hits, the hole
// in that surface and the cartridge the gun throws out. Every copy removes itself within a second or
// two; the holes stay a while longer (engine::Decals).
#include "engine/core/Prefab.h"

class raycastfire;

namespace content {

/// A thin bright streak from the muzzle to the hit that fades out in a blink.
engine::Prefab TracerPrefab();
/// A spent cartridge that flies out of the gun on a body and goes; `layer` is the weapon layer, so
/// it draws with the gun and never stops a bullet.
engine::Prefab ShellPrefab(int layer);
/// Give the firer its tracer and an impact per surface: sparks on metal, dust on concrete,
/// splinters on wood, a splash on water, glints on glass, blood on soldiers, each with the surface's
/// sound from the hit point; the firer's impact sounds share one rate limit. Concrete, untagged
/// surfaces, metal and wood keep a bullet hole, glass a star of cracks.
void GiveBulletEffects(raycastfire& firer);

}  // namespace content
