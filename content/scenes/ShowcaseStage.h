#pragma once
// The 3D shot behind the UI showcase: crates, a barrel and a bot on a floor under a low sun and a
// warm lamp, in fog under the sky, with a tracer ending in sparks and smoke from the barrel.

namespace content {

void BuildShowcaseStage();

}  // namespace content
