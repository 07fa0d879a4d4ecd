#pragma once
// The gameplay UI's full-screen panels: pause with the settings, mission complete and mission
// failed, and the victory tag.
class GP_UIManagerScript;

namespace content {

/// Build the panels over the HUD and hand them to the UI manager.
void BuildMissionPanels(GP_UIManagerScript& ui);

}  // namespace content
