#pragma once
// The main menu's story panel: the episode list with progress on the left, the shared list of
// mission buttons on the right and a play button for the next mission of the episode shown. It
// fills its parent, so a larger main menu can hold it as one of its panels.

#include <array>

namespace engine {
class RectTransform;
}
class MissionSelectionScreen;

namespace content {

/// Missions in the shared list (one episode's worth).
inline constexpr int kListedMissions = 20;
/// Where each episode is fought, shown under its name.
inline constexpr std::array<const char*, 5> kEpisodePlaces{"THE YARD", "THE DOCKS", "OLD TOWN", "THE BASE",
                                                           "THE PEAK"};

/// Build the panel under `parent`; mission button m is the object "Mission_m" (0-based).
MissionSelectionScreen& AddStoryMissionPanel(engine::RectTransform& parent);

}  // namespace content
