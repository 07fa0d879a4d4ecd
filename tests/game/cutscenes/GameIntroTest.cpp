// The episode intro: no sound manager while it plays, and the instance that ends it brings the
// sound manager back and goes on to the selected episode's scene.
#include <gtest/gtest.h>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundManagerScript.h"
#include "game/cutscenes/GameIntroHandlerScript.h"
#include "game/cutscenes/enablesceneobj.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

using engine::GameObject;
using vask::test::Staged;

// Plays an intro with two handlers, of which only the one marked isSwitchScene may leave the
// scene. The first frame switches the sound manager off. The animation's event, called by hand
// through enablesceneobj, starts a two-second wait that ends in the selected episode's scene with
// the sound manager on again.
TEST(GameIntroHandlerScript, TheIntroSilencesTheSoundManagerThenGoesOnToTheEpisodeWithIt) {
    vask::test::StoreEngine test;
    test.engine().scenes().Register("Docks", [](engine::Scene&) { GameObject::Create("DocksGround"); });
    GameObject& sound = GameObject::Create("SoundManager");
    sound.AddComponent<SoundManagerScript>();
    // Keeps the sound manager through the scene change, so the last check can still read it.
    engine::SceneManager::DontDestroyOnLoad(sound);
    auto& holder = GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
    holder.episodeSceneName = {"Yard", "Docks"};
    // Counted from 0, so 1 selects "Docks", the one episode scene registered above.
    holder.selectedEpisode = 1;
    GameIntroHandlerScript* ending = nullptr;
    GameIntroHandlerScript* other = nullptr;
    Staged("Intro", [&](GameObject& root) {
        ending = &root.AddComponent<GameIntroHandlerScript>();
        ending->isSwitchScene = true;
        root.AddComponent<enablesceneobj>().GameIntroHandlerScript = ending;
    });
    Staged("Helper", [&](GameObject& root) { other = &root.AddComponent<GameIntroHandlerScript>(); });
    test.Step();
    EXPECT_FALSE(sound.activeSelf()) << "no menu music during the intro";
    EXPECT_EQ(ending->SoundHandler.get(), &sound);

    // This handler keeps the default isSwitchScene, so the same trigger must not end the intro.
    other->TriggerGamePlayScene();
    test.Step();
    EXPECT_NE(GameObject::Find("Intro"), nullptr) << "only the instance marked to end the intro leaves it";

    GameObject::Find("Intro")->GetComponent<enablesceneobj>()->_Enable();
    test.StepSeconds(1.9);
    EXPECT_NE(GameObject::Find("Intro"), nullptr) << "two seconds after the animation's event";
    test.StepSeconds(0.2);
    // Gives a scene load requested at the end of the wait one more frame to finish before the new
    // ground is looked up.
    test.Step();
    EXPECT_NE(GameObject::Find("DocksGround"), nullptr) << "the selected episode's scene";
    EXPECT_TRUE(sound.activeSelf());
}
