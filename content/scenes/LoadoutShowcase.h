#pragma once
// "MenuLoadout": the main menu with its loadout open, touring the categories every 2.5 s: the first
// gun of each category (owned), then a locked one of each: 0 s the Tommy Rifle, 2.5 s the Ithaca
// Pump (locked), 5 s the MP-9, 7.5 s the PDR (locked), 10 s the Carbino, 12.5 s the RPG (locked).
// Showing a category equips its first gun, so run it on a scratch --data-dir.
namespace engine {
class Scene;
}

namespace content {

void BuildLoadoutShowcase(engine::Scene& scene);

}  // namespace content
