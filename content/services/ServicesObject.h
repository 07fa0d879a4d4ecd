#pragma once
// The services object: the ads manager with the secondary network's listeners, the analytics
// manager, the desktop back-ends behind them (two house-ad networks, the remote configuration
// client, the events file) and the panels they show (the ads, the "ad coming up" overlay, the
// cross-promotion panel, the update prompt). It survives scene loads; the first scene that makes
// it keeps it for the rest of the run.
namespace content {

void AddServices();

}  // namespace content
