/*
 * Shows an object and hides it again through a delayed message sent by name.
 */
#include "game/cutscenes/MainMenuAnimatorEvents.h"

#include "engine/core/GameObject.h"

void MainMenuAnimatorEvents::enable_explosion() {
    if (explosion) explosion->SetActive(true);
    Invoke("off_explosion", 2.5f);
}

void MainMenuAnimatorEvents::off_explosion() {
    if (explosion) explosion->SetActive(false);
}
