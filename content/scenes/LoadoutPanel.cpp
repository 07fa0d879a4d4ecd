#include "content/scenes/LoadoutPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/PanelFrame.h"
#include "content/scenes/StoreWidgets.h"
#include "content/scenes/Widgets.h"
#include "content/store/StoreCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/ui/UISystem.h"
#include "game/menu/Panel.h"
#include "game/store/LoadoutGuns.h"
#include "game/store/WeaponSelectionController.h"

namespace content {
namespace {

using namespace widgets;
using glm::vec3;

/// The tab names: what each of the weapon selector's groups mostly holds.
constexpr const char* kCategoryNames[LoadoutGuns::kCategories] = {"STARTER GUNS", "SMGS & CARBINE",
                                                                  "RIFLES & HEAVY"};
constexpr vec3 kStage{-200, 0, 0};                   ///< far from the menu's soldier and the squad's stage
constexpr float kCardWidth = 1040, kCardRight = 50;  ///< canvas units; the card keeps its width
constexpr float kViewDistance = 1.5f, kFieldOfView = 38, kViewPitch = 10;
constexpr float kDisplayLength = 0.6f;  ///< metres, muzzle to butt, of every gun as shown
constexpr float kStandHeight = -0.22f;  ///< the stand's middle, under the turntable's axis
constexpr float kRestHeight = -0.18f;   ///< where the shown gun's lowest point hovers, just over the stand
constexpr float kTurnRate = 30;         ///< degrees a second
constexpr int kTileColumns = 5;
constexpr glm::vec2 kTile{184, 104};
constexpr float kTileGap = 10;

TextStyle Bold(float size, glm::vec4 color = palette::kText, TextAnchor align = TextAnchor::MiddleLeft) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = align};
}

/// Turns the shown gun slowly round, in real time.
class SlowTurn : public engine::Component {
public:
    void Update() override {
        angle_ = std::fmod(angle_ + kTurnRate * engine::Time::unscaledDeltaTime(), 360.0f);
        transform().SetLocalEulerAngles({0, 90 + angle_, 0});
    }

private:
    float angle_ = 0;
};

/// Floor, lights and camera. The camera stands off to the right by as much as the card covers, so
/// the gun turns in the middle of the free space left of the card on every screen shape (the card
/// keeps its width in canvas units, which follow the screen's height).
GameObject& Stage() {
    GameObject& stage = GameObject::Create("LoadoutStage");
    stage.transform().SetPosition(kStage);
    engine::ModelBuilder(stage)
        .Part(engine::PrimitiveType::Cylinder, {0, kStandHeight, 0}, {0.3f, 0.025f, 0.3f},
              engine::Material{{0.14f, 0.15f, 0.18f, 1}})
        .Part(engine::PrimitiveType::Box, {0, 0, 3}, {12, 6, 0.2f},
              engine::Material{{0.08f, 0.10f, 0.15f, 1}});
    GameObject& key = GameObject::Create("Key", &stage.transform());
    key.AddComponent<engine::Light>(engine::LightType::Directional, vec3(1, 0.95f, 0.88f), 1.5f);
    key.transform().SetLocalEulerAngles({35, -30, 0});
    GameObject& rim = GameObject::Create("Rim", &stage.transform());
    rim.transform().SetLocalPosition({0.6f, 0.5f, 0.8f});
    rim.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.6f, 0.25f), 2.2f).range = 3;
    GameObject& eye = GameObject::Create("LoadoutCamera", &stage.transform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = 5;
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 0.05f;
    camera.clearFlags = engine::CameraClear::SolidColor;
    camera.backgroundColor = {0.05f, 0.06f, 0.10f, 1};
    const float halfHeight = kViewDistance * std::tan(glm::radians(kFieldOfView / 2));
    const float aside = (kCardWidth + kCardRight) / 1080 * halfHeight;
    // A little above the gun, looking down on it, so its top shows when it turns end on.
    eye.transform().SetLocalPosition(
        {aside, kViewDistance * std::sin(glm::radians(kViewPitch)), -kViewDistance});
    eye.transform().SetLocalEulerAngles({kViewPitch, 0, 0});
    stage.SetActive(false);
    return stage;
}

/// The corners of the box round every mesh under `root`, in `root`'s own space.
std::pair<vec3, vec3> Extent(GameObject& root) {
    vec3 low(1e9f), high(-1e9f);
    const glm::mat4 toRoot = root.transform().worldToLocalMatrix();
    for (const engine::MeshRenderer* part : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!part->mesh) continue;
        const glm::mat4 partToRoot = toRoot * part->transform().localToWorldMatrix();
        for (const engine::MeshVertex& v : part->mesh->vertices()) {
            const vec3 at = vec3(partToRoot * glm::vec4(v.position, 1));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return low.x <= high.x ? std::pair{low, high} : std::pair{vec3(0), vec3(0)};
}

/// The gun's model on the turntable, hidden: its middle on the turntable's axis and its lowest point
/// just over the stand, scaled so a pistol and a minigun fill about the same space.
GameObject& Model(GameObject& turntable, const WeaponData& weapon) {
    GameObject& model = GameObject::Create(weapon.name, &turntable.transform());
    GameObject& shape = GameObject::Create("Shape", &model.transform());
    BuildStoreWeaponModel(shape, weapon);
    const auto [low, high] = Extent(shape);
    const float length = std::max(high.z - low.z, 0.05f);
    const float scale = std::clamp(kDisplayLength / length, 0.5f, 2.2f);
    model.transform().SetLocalScale(vec3(scale));
    const vec3 middle = (low + high) / 2.0f;
    shape.transform().SetLocalPosition({-middle.x, kRestHeight / scale - low.y, -middle.z});
    model.SetActive(false);
    return model;
}

SpecificationsValue GunRecord(const WeaponData& weapon, const std::vector<WeaponData>& catalogue) {
    const LoadoutGuns::Bars bars = LoadoutGuns::BarsOf(weapon, catalogue);
    SpecificationsValue gun;
    gun.Name = weapon.name;
    gun.power = bars.power;
    gun.maxzoom = bars.maxzoom;
    gun.stability = bars.stability;
    gun.reload = bars.reload;
    gun.LifeDetection = bars.LifeDetection;
    gun.ClipSize = bars.ClipSize;
    gun.Currency = gun.Cash = weapon.store ? weapon.store->price : 0;
    gun.Tag = weapon.tag;
    return gun;
}

/// One gun's button: its name, and under it the price with the coin and padlock, or OWNED.
void AddGunButton(RectTransform& container, WeaponSelectionController& loadout, SpecificationsValue& gun,
                  int category, int index) {
    const glm::vec2 at{static_cast<float>(index % kTileColumns) * (kTile.x + kTileGap),
                       -static_cast<float>(index / kTileColumns) * (kTile.y + kTileGap)};
    RectTransform& rt = Element("Gun_" + std::to_string(category) + "_" + std::to_string(index), container,
                                kTopLeft, at, kTile);
    engine::Button& button = AddButton(rt, "", palette::kRaised);
    button.onClick.AddListener([&loadout, index] { loadout.OnWeaponClick(index); });
    gun.Face = rt.gameObject().GetComponent<engine::Image>();
    engine::Text& name = PlacedLabel(rt, gun.Name,
                                     Bold(gun.Name.size() > 13   ? 17.0f
                                          : gun.Name.size() > 11 ? 19.0f
                                                                 : 21.0f),
                                     kTopLeft, {12, -8}, {kTile.x - 20, 44});
    name.wrap = false;
    RectTransform& price = Element("Price", rt, kBottomLeft, {0, 6}, {kTile.x, 44});
    store::Decoration(price, "Coin", engine::Icon::Coin, {0, 0.5f}, {12, 0}, {28, 28});
    PlacedLabel(price, std::to_string(gun.Currency), Bold(22, palette::kGold), {0, 0.5f}, {46, 0}, {100, 40});
    store::Decoration(price, "Lock", engine::Icon::Lock, {1, 0.5f}, {-10, 0}, {28, 28}, palette::kTextDim);
    gun.PriceMark = &price.gameObject();
    RectTransform& owned = Element("Owned", rt, kBottomLeft, {12, 6}, {kTile.x - 24, 44});
    Label(owned, "OWNED", Bold(21, palette::kHealth));
    gun.OwnedMark = &owned.gameObject();
}

/// The category tabs and, under them, each category's gun buttons and its guns' models.
void Categories(RectTransform& card, WeaponSelectionController& loadout, GameObject& turntable) {
    const std::vector<WeaponData>& catalogue = ShippedCatalogue();
    constexpr float kTabWidth = (kCardWidth - 80 - 2 * 15) / 3;
    for (int c = 0; c < LoadoutGuns::kCategories; ++c) {
        WeaponCategory category;
        category.BTN_TypeSelect = &AddButton(Element("Category_" + std::to_string(c), card, kTopLeft,
                                                     {40 + c * (kTabWidth + 15), -130}, {kTabWidth, 90}),
                                             kCategoryNames[c], palette::kRaised);
        category.ClickedColor = palette::kAccent;
        RectTransform& container = Element("Guns_" + std::to_string(c), card, kTopLeft, {40, -240},
                                           {kCardWidth - 80, 3 * (kTile.y + kTileGap)});
        category.SubBtnsContainer = &container.gameObject();
        for (int g = 0; g < LoadoutGuns::kGuns[static_cast<std::size_t>(c)]; ++g) {
            const WeaponData& weapon = catalogue[static_cast<std::size_t>(LoadoutGuns::WeaponID(c, g))];
            category.Weapon.push_back(GunRecord(weapon, catalogue));
            category.Weapon.back().Model = &Model(turntable, weapon);
        }
        for (int g = 0; g < static_cast<int>(category.Weapon.size()); ++g)
            AddGunButton(container, loadout, category.Weapon[static_cast<std::size_t>(g)], c, g);
        container.gameObject().SetActive(false);
        loadout.WeaponSpecs.push_back(std::move(category));
    }
}

/// A caption and a bar filled from the left; returns the fill.
engine::Image& BarRow(RectTransform& card, const char* caption, glm::vec2 at) {
    PlacedLabel(card, caption, {.size = 24, .color = palette::kTextDim}, kTopLeft, at, {190, 40});
    return store::AddBarTrack(card, std::string(caption) + "Bar", at + glm::vec2(190, -11), {260, 18}, 9);
}

/// The shown gun's name and price, and its six bars in two columns.
void GunDetails(RectTransform& card, WeaponSelectionController& loadout) {
    loadout.txtGunName = &PlacedLabel(card, "", Bold(44, palette::kAccent), kTopLeft, {40, -590}, {600, 64});
    loadout.txtGunName->wrap = false;
    engine::Text& price = PlacedLabel(card, "", Bold(40, palette::kGold, TextAnchor::MiddleRight), kTopRight,
                                      {-40, -590}, {220, 64});
    store::Decoration(price.rectTransform(), "Coin", engine::Icon::Coin, {0, 0.5f}, {-30, 0}, {48, 48});
    loadout.txtGunPrice = &price;
    const std::pair<const char*, SpecificationRef*> bars[] = {
        {"POWER", &loadout.bar_Power},         {"MAX ZOOM", &loadout.bar_MaxZoom},
        {"STABILITY", &loadout.bar_Stability}, {"RELOAD", &loadout.bar_Reload},
        {"RANGE", &loadout.bar_LifeDetection}, {"CLIP SIZE", &loadout.ClipSize}};
    for (int i = 0; i < 6; ++i)
        bars[i].second->fill = &BarRow(card, bars[i].first, {40 + (i / 3) * 490.0f, -676 - (i % 3) * 52.0f});
}

/// BUY or EQUIP (or the EQUIPPED note) at the foot on the left, PLAY on the right.
void Actions(RectTransform& card, WeaponSelectionController& loadout) {
    constexpr glm::vec2 kSize{420, 120};
    loadout.btn_CurrencyBuy =
        &AddButton(Element("BUY", card, kBottomLeft, {40, 36}, kSize), "BUY", palette::kAccent);
    loadout.btn_Equip =
        &AddButton(Element("EQUIP", card, kBottomLeft, {40, 36}, kSize), "EQUIP", palette::kTeal);
    RectTransform& equipped = Element("EQUIPPED", card, kBottomLeft, {40, 36}, kSize);
    AddPanel(equipped, {0.10f, 0.30f, 0.16f, 1}, 18);
    Label(equipped, "EQUIPPED", Bold(34, palette::kHealth, TextAnchor::MiddleCenter));
    loadout.equippedMark = &equipped.gameObject();
    RectTransform& play = Element("PLAY", card, kBottomRight, {-40, 36}, kSize);
    loadout.btn_Play = &AddButton(play, "PLAY", palette::kAccent);
    play.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 48;
}

}  // namespace

LoadoutPanel BuildLoadoutPanel(RectTransform& parent, LoadoutContext context) {
    const PanelFrame frame = BuildPanelFrame(parent, "LoadoutPanel", "LOADOUT", std::move(context.onClosed),
                                             {.dimBehind = false, .cardLeftShare = 0.5f});
    // The card keeps one width at the right, so the stage's camera knows where the free space is.
    RectTransform& card = frame.card;
    card.anchorMin.x = card.anchorMax.x = 1;
    card.sizeDelta.x = kCardWidth;
    card.anchoredPosition.x = -kCardRight - kCardWidth / 2;
    GameObject& stage = Stage();
    GameObject& turntable = GameObject::Create("Turntable", &stage.transform());
    turntable.AddComponent<SlowTurn>();
    auto& loadout = frame.root.gameObject().AddComponent<WeaponSelectionController>();
    loadout.SelectedGun = {0.42f, 0.27f, 0.08f, 1};
    loadout.UnSelectedGun = palette::kRaised;
    loadout.TypeIdleColor = palette::kRaised;
    auto& swap = frame.root.gameObject().AddComponent<Panel>();
    swap.OnEnablesOn.emplace_back(&stage);
    swap.OnDisablesOff.emplace_back(&stage);
    for (GameObject* object : context.hideWhileOpen) {
        swap.OnEnablesOff.emplace_back(object);
        swap.OnDisablesOn.emplace_back(object);
    }
    Categories(card, loadout, turntable);
    GunDetails(card, loadout);
    Actions(card, loadout);
    engine::Text& coins = store::AddCoinPill(card, kTopRight, {-30, -20});
    return {frame.root.gameObject(), coins};
}

}  // namespace content
