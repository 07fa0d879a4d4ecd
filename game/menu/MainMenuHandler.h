#pragma once
// The main menu's way into the game: the play operation launches the chosen story episode's scene.
// The first one to wake is the instance.
#include "engine/core/Component.h"

class MainMenuHandler : public engine::Component {
public:
    static MainMenuHandler* instance;

    void Awake() override;
    /// The menu opens with the ad banners up and the cross-promotion put away.
    void Start() override;
    void OnDestroy() override;

    /// Play on the story panel: load the selected episode's scene, then click 0.
    void OnBtnPlayClick();
    /// Load the data holder's scene of episode `env` for the story, else of the selected episode.
    /// An episode without a scene logs an error and the menu stays.
    void TriggerSoloGP(bool forStoryMode, int env);
};
