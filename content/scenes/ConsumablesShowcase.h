#pragma once
// "ConsumablesShowcase": the first story mission's yard with a timetable for screenshots of the
// consumables: the weapon panel open (0.6 s to 2.6 s), a health kit used at 2.6 s (the arm's stroke
// shows until 3.7 s), and a pickup lying 4.5 m ahead from 5 s. It puts 3 grenades and 2 kits into the
// store of the data directory it runs on, so run it on a scratch --data-dir.
namespace engine {
class Scene;
}

namespace content {

void BuildConsumablesShowcase(engine::Scene& scene);

}  // namespace content
