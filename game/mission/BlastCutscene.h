#pragma once
// The defuse bomb went off: the scene's cutscene manager shows the blast and then the failed panel. A scene
// without one shows its bomb's explosion and goes straight to the failed panel.
void PlayBlastCutscene();
