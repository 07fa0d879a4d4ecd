#include "content/scenes/StoreEntry.h"

#include "content/scenes/Widgets.h"
#include "engine/core/SceneManager.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/LoadingScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace content {
namespace {

using namespace widgets;

constexpr const char* kStoreScene = "WeaponSelection";

void OpenStore() {
    LoadingScreen::ShowOrRun([] { engine::SceneManager::LoadScene(kStoreScene); });
}

/// Opens the store as the menu starts when a result screen's STORE led here.
class StoreOnArrival : public engine::Component {
public:
    void Start() override {
        MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
        if (!holder || !holder->isWeaponStore) return;
        holder->isWeaponStore = false;
        OpenStore();
    }
};

}  // namespace

void AddStoreEntry(RectTransform& canvas) {
    // Left of TEAM DEATHMATCH, in the title row.
    RectTransform& rt = Element("STORE", canvas, kTopRight, {-545, -30}, {240, 108});
    AddButton(rt, "STORE", palette::kAccent).onClick.AddListener([] {
        PlayButtonSound(0);
        OpenStore();
    });
    rt.gameObject().AddComponent<StoreOnArrival>();
}

}  // namespace content
