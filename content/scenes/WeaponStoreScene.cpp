/*
 * Assembles the weapon store: a small lit studio with every catalogue weapon on a swinging
 * turntable, and a canvas with tabs, weapon tiles, an info card and the equipped slots. The
 * builders hold no state of their own; they fill the lists and references of one selection script,
 * and the buttons call back into it. Those lists run in parallel, some filled in catalogue order
 * and some by weapon ID, so each weapon's ID has to be its position in the catalogue. The script's
 * object and the canvas stay inactive during the work and are switched on at the end, canvas
 * first.
 */
#include "content/scenes/WeaponStoreScene.h"

#include <cmath>
#include <memory>

#include "content/scenes/MenuScenes.h"
#include "content/scenes/StoreWidgets.h"
#include "content/store/StoreCatalogue.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/store/GameStoreHandlerScript.h"
#include "game/store/StoreDoublePistolHandlerScript.h"
#include "game/store/WeaponCatalogue.h"
#include "game/store/WeaponSelectionScript.h"

namespace content {
namespace {

using namespace widgets;
using engine::Material;
using engine::PrimitiveType;
using glm::vec3;

// Used both for placing the tiles and for the width of the panel, so the two change together.
constexpr int kGridColumns = 4;
// The turntable swings the weapon to and fro about its side view, the barrel to the right.
constexpr float kSideView = 90, kSwing = 40, kSwingRate = 0.5f;  ///< degrees, radians a second
// The holder sits in the middle of the space right of the weapon tiles, between the equipped slots
// and the info card; at this distance that is the same place in the world on every phone shape.
const vec3 kHolderAt{0.535f, 0.13f, 1.7f};
// Differs from the resting place in x alone, so the weapon travels in a straight level line.
const vec3 kPresentFrom{1.4f, 0.13f, 1.7f};  ///< the weapon slides in from the right
constexpr float kPresentTime = 0.45f;
constexpr float kDoubleGlockShotDelay = 0.6f;
// Only this weapon gets the delayed second shot, and only if its model has more than one muzzle.
constexpr int kDoubleGlockID = 14;

/// Swings the weapon holder slowly, in real time.
class Turntable : public engine::Component {
public:
    // Unscaled time keeps the weapon swinging even when the time scale is zero.
    void Update() override {
        seconds_ += engine::Time::unscaledDeltaTime();
        // The angle runs from 50 to 130 degrees, 40 to each side of the side view. At 0.5 radians
        // a second one full swing to and fro takes about 12.6 seconds, and it starts at the side
        // view because the sine of 0 is 0.
        transform().SetLocalEulerAngles({0, kSideView + kSwing * std::sin(seconds_ * kSwingRate), 0});
    }

private:
    float seconds_ = 0;
};

// The fill light, the rim light and the plinth are placed relative to the holder, so moving the
// holder's constant brings them along. The camera stays at its default place, and the key light is
// directional, so only its angle matters.
void BuildStudio() {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 40;
    view.nearClipPlane = 0.05f;
    view.clearFlags = engine::CameraClear::SolidColor;
    view.backgroundColor = {0.035f, 0.045f, 0.07f, 1};
    engine::GameObject& key = engine::GameObject::Create("KeyLight");
    key.transform().SetEulerAngles({35, -30, 0});
    key.AddComponent<engine::Light>(engine::LightType::Directional, vec3(1, 0.95f, 0.88f), 1.6f);
    engine::GameObject& fill = engine::GameObject::Create("FillLight");
    fill.transform().SetPosition(kHolderAt + vec3(-0.4f, 0.3f, -1.2f));
    fill.AddComponent<engine::Light>(engine::LightType::Point, vec3(0.75f, 0.85f, 1), 1.8f).range = 4;
    engine::GameObject& rim = engine::GameObject::Create("RimLight");
    rim.transform().SetPosition(kHolderAt + vec3(0.6f, 0.5f, 0.9f));
    rim.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.6f, 0.25f), 2.2f).range = 3;
    engine::GameObject& plinth = engine::ModelBuilder::CreatePrimitive(
        PrimitiveType::Cylinder, Material{.color = {0.12f, 0.13f, 0.16f, 1}}, "Plinth");
    plinth.transform().SetPosition(kHolderAt + vec3(0, -0.26f, 0.05f));
    plinth.transform().SetLocalScale({0.7f, 0.02f, 0.7f});
}

/// The recoil the model plays for the test shot.
std::shared_ptr<engine::AnimationClip> FireClip() {
    // The empty path addresses the object that carries the animation, the model itself. The clip
    // writes that object's position, so the model has to rest at zero and any fixed offset belongs
    // on its child.
    auto clip = std::make_shared<engine::AnimationClip>("Fire");
    // Kicks back 0.06 and tips 8 degrees within 0.05 seconds, then settles by 0.3. Both tracks end
    // where they began, so repeated shots leave the weapon in place.
    clip->Position("", {{0, vec3(0)}, {0.05f, {0, 0.01f, -0.06f}}, {0.3f, vec3(0)}});
    clip->Rotation("", {{0, vec3(0)}, {0.05f, {-8, 0, 0}}, {0.3f, vec3(0)}});
    return clip;
}

/// The holder slides the new weapon in, then fires its test shot.
void AddPresentation(engine::GameObject& root, WeaponSelectionScript& screen) {
    auto clip = std::make_shared<engine::AnimationClip>("Present");
    clip->Position(
        "Holder",
        {{0, kPresentFrom}, {kPresentTime * 0.8f, kHolderAt - vec3(0.03f, 0, 0)}, {kPresentTime, kHolderAt}});
    // Set at the very end of the slide, so the test shot goes off once the weapon stands still.
    clip->Event(kPresentTime, "WeaponFireTesterClick");
    auto& animation = root.AddComponent<engine::Animation>();
    animation.playAutomatically = false;
    animation.AddClip(clip);
    screen.weaponHolderAnimator = &animation;
}

/// Each catalogue weapon's model on the turntable, hidden but the one on show, with its muzzle flash.
void BuildModels(engine::GameObject& spin, WeaponSelectionScript& screen,
                 const std::vector<WeaponData>& catalogue) {
    const Material flame{.color = {1, 0.85f, 0.35f, 1}, .lit = false};
    for (const WeaponData& weapon : catalogue) {
        engine::GameObject& model = engine::GameObject::Create(weapon.name, &spin.transform());
        engine::GameObject& shape = engine::GameObject::Create("Shape", &model.transform());
        const GunShape built = BuildStoreWeaponModel(shape, weapon);
        // Lowering the shape by its sight height brings every weapon's sight line to the height of
        // the turntable's centre, whatever the size of the model.
        shape.transform().SetLocalPosition({0, -built.sightHeight, -0.2f});
        model.AddComponent<engine::Animation>().playAutomatically = false;
        model.GetComponent<engine::Animation>()->AddClip(FireClip());
        engine::GameObject& flashes = engine::GameObject::Create("Muzzle", &shape.transform());
        // Switched off as a group, so one call on this parent shows or hides all the flashes
        // beneath it.
        flashes.SetActive(false);
        const bool pair = weapon.id == kDoubleGlockID && built.muzzles.size() > 1;
        for (std::size_t i = 0; i < built.muzzles.size(); ++i) {
            // The double pistol's second flash comes with its own shot, a moment after the first.
            engine::GameObject& parent = pair && i == 1 ? shape : flashes;
            engine::GameObject& flash =
                engine::ModelBuilder::CreatePrimitive(PrimitiveType::Sphere, flame, "Flash", &parent);
            flash.transform().SetLocalPosition(built.muzzles[i]);
            flash.transform().SetLocalScale({0.05f, 0.05f, 0.12f});
            // A flash outside the group is not covered by the group's switch, so it is hidden by
            // itself here and handed, with its delay, to a component on the model.
            if (&parent != &flashes) {
                flash.SetActive(false);
                auto& second = model.AddComponent<StoreDoublePistolHandlerScript>();
                second.VFXPistol = &flash;
                second.delay = kDoubleGlockShotDelay;
            }
        }
        model.SetActive(false);
        // Model, flash group and shot sound are added together, once per weapon, so one index
        // finds all three.
        screen.weaponModels.emplace_back(&model);
        screen.muzzleVFX.emplace_back(&flashes);
        screen.weaponFireSfX.push_back(StoreWeaponShot(weapon));
    }
}

void FillData(WeaponSelectionScript& screen, const std::vector<WeaponData>& catalogue) {
    engine::SpriteLibrary& sprites = engine::UISystem::Current().sprites();
    for (const WeaponData& weapon : catalogue) {
        // Every weapon in the catalogue needs a store entry: the pointer is followed here without
        // a test, and again when the tiles are sorted into categories.
        const StoreEntry& entry = *weapon.store;
        // Each pass adds exactly one element to every list. Skipping a weapon in just one of them
        // would shift all later entries against the others.
        screen.weaponsName.push_back(weapon.name);
        screen.weaponsTag.push_back(weapon.tag);
        screen.weaponsAmountInGame.push_back(entry.price);
        screen.weaponsCategory.push_back(entry.category);
        screen.weaponPower.push_back(entry.power);
        screen.weaponDamage.push_back(entry.damage);
        screen.weaponRange.push_back(entry.range);
        screen.weaponGrip.push_back(entry.grip);
        // There are two icons only; any class other than "pistol" gets the rifle.
        screen.weaponRendererSprite.push_back(
            sprites.IconSprite(entry.klass == "pistol" ? engine::Icon::Pistol : engine::Icon::Rifle));
        screen.GunsInfo.push_back(store::ClassCaption(weapon));
    }
}

// The caption doubles as the element's name in the hierarchy.
engine::Button& Action(RectTransform& parent, const char* caption, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color) {
    return AddButton(Element(caption, parent, anchor, position, size), caption, color);
}

/// The two category panels of weapon tiles, under their tabs.
void BuildCategories(RectTransform& canvas, WeaponSelectionScript& screen,
                     const std::vector<WeaponData>& catalogue) {
    // Sized in advance because the tiles are made one category at a time, not in ID order, and
    // each is stored at its weapon's ID. That requires every ID to be below the number of weapons.
    screen.weaponNamesTM.resize(catalogue.size());
    screen.weaponsAmountTM.resize(catalogue.size());
    screen.isWeaponLocked.resize(catalogue.size());
    screen.isWeaponUnLocked.resize(catalogue.size());
    screen.selectedWeaopnHighlighter.resize(catalogue.size());
    const char* tabs[] = {"PRIMARY", "SECONDARY"};
    for (int category = 0; category < 2; ++category) {
        // The tabs hang on the canvas, not on their panels, so they stay usable while a panel is
        // hidden. They are 310 wide and 330 apart: the first starts at 36, the second at 366.
        Action(canvas, tabs[category], kTopLeft, {36 + 330.0f * static_cast<float>(category), -150},
               {310, 110}, palette::kRaised)
            .onClick.AddListener([&screen, category] { screen.OnWeaponsTypeClick(category); });
        RectTransform& panel = Element(std::string(tabs[category]) + "Panel", canvas, kTopLeft, {36, -290},
                                       {kGridColumns * (store::kTileSize.x + store::kTileGap), 760});
        // The open panel marks its tab from below.
        RectTransform& mark =
            Element("TabMark", panel, kTopLeft, {330.0f * static_cast<float>(category), 24}, {310, 8});
        AddPanel(mark, palette::kAccent, 4).raycastTarget = false;
        // Counts only the tiles of this category, so the grid fills without gaps where weapons of
        // the other category are skipped.
        int index = 0;
        for (const WeaponData& weapon : catalogue) {
            if (weapon.store->category != category) continue;
            const store::WeaponTile tile =
                store::AddWeaponTile(panel, weapon, store::TilePosition(index++, kGridColumns));
            // The ID is copied into the listener, which runs long after this loop; the screen is
            // held by reference and has to live as long as the button.
            tile.button->onClick.AddListener([&screen, id = weapon.id] { screen.BtnOnWeaponClick(id); });
            const auto at = static_cast<std::size_t>(weapon.id);
            screen.weaponNamesTM[at] = tile.name;
            screen.weaponsAmountTM[at] = tile.price;
            screen.isWeaponLocked[at] = tile.locked;
            screen.isWeaponUnLocked[at] = tile.owned;
            screen.selectedWeaopnHighlighter[at] = tile.highlight;
        }
        panel.gameObject().SetActive(false);
        // Added in tab order, so a panel's index equals the category number its tab passes to the
        // script.
        screen.weaponsCatagories.emplace_back(&panel.gameObject());
    }
}

/// The shown weapon's name, kind, price and the buy control on the left of the card, its bars on
/// the right; at the foot of the right side, under the weapon holder.
void BuildInfoCard(RectTransform& canvas, WeaponSelectionScript& screen) {
    RectTransform& card = Element("InfoCard", canvas, kBottomRight, {-36, 36}, {920, 400});
    AddPanel(card, palette::kPanel);
    screen.SelectedWeaponName = &Label(card, "", {.size = 48, .style = FontStyle::Bold});
    screen.SelectedWeaponName->rectTransform().Place(kTopLeft, {36, -24}, {420, 64});
    screen.txt_GunInfo = &Label(card, "", {.size = 26, .color = palette::kTextDim});
    screen.txt_GunInfo->rectTransform().Place(kTopLeft, {36, -88}, {400, 36});
    const char* captions[] = {"Power", "Damage", "Range", "Grip"};
    // Pointers to the script's own references, in the same order as the captions, let one loop
    // build all four rows. Reordering one of the three arrays alone would put a bar under the
    // wrong name.
    engine::Ref<engine::Image>* bars[] = {&screen.powerBar, &screen.damageBar, &screen.rangeBar,
                                          &screen.gripBar};
    engine::Ref<engine::Text>* percents[] = {&screen.powerPercentageText, &screen.damagePercentageText,
                                             &screen.rangePercentageText, &screen.gripPercentageText};
    for (int i = 0; i < 4; ++i) {
        // Rows are 56 apart, starting 30 below the top of the card: -30, -86, -142 and -198.
        const auto [bar, percent] =
            store::AddStatRow(card, captions[i], {470, -30 - 56.0f * static_cast<float>(i)}, 420);
        *bars[i] = bar;
        *percents[i] = percent;
    }
    RectTransform& price = Element("Price", card, kBottomLeft, {36, 30}, {380, 110});
    engine::Image& coin = AddPicture(Element("Coin", price, {0, 0.5f}, {0, 0}, {56, 56}),
                                     engine::UISystem::Current().sprites().IconSprite(engine::Icon::Coin));
    coin.raycastTarget = false;
    screen.weaponInGameAmountTM =
        &Label(price, "0", {.size = 48, .color = palette::kGold, .style = FontStyle::Bold});
    screen.weaponInGameAmountTM->rectTransform().Place({0, 0.5f}, {70, 0}, {300, 110});
    engine::Button& buy = Action(card, "BUY", kBottomRight, {-36, 30}, {300, 110}, palette::kAccent);
    buy.onClick.AddListener([&screen] { screen.BtnOnBuyClick(); });
    screen.btnBuyInGame = &buy.gameObject();
    // The price shares its rectangle with the "OWNED" note, and the buy button shares its own with
    // "EQUIPPED". The objects are handed over in separate groups, for a locked and for an unlocked
    // weapon, and only one of the groups should be visible at a time.
    screen.lockedData = {&price.gameObject()};
    RectTransform& equipped = Element("Equipped", card, kBottomRight, {-36, 30}, {300, 110});
    AddPanel(equipped, {0.10f, 0.30f, 0.16f, 1}, 18);
    Label(
        equipped, "EQUIPPED",
        {.size = 32, .color = palette::kHealth, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    RectTransform& owned = Element("OwnedNote", card, kBottomLeft, {36, 30}, {380, 110});
    Label(owned, "OWNED", {.size = 40, .color = palette::kHealth, .style = FontStyle::Bold});
    screen.unlockData = {&equipped.gameObject(), &owned.gameObject()};
    // The controls at the foot of the card reach up to 140 (30 + 110), so at 150 the note appears
    // just above them and covers neither.
    RectTransform& shortNote = Element("NotEnoughCoins", card, kBottom, {0, 150}, {420, 56});
    AddPanel(shortNote, {0.45f, 0.10f, 0.10f, 0.95f}, 18);
    Label(shortNote, "Not enough coins", {.size = 28, .align = TextAnchor::MiddleCenter});
    shortNote.gameObject().SetActive(false);
    screen.dialogueNotEnoughCash = &shortNote.gameObject();
}

/// The equipped primary and secondary, under the balance.
void BuildSlots(RectTransform& canvas, WeaponSelectionScript& screen) {
    const char* captions[] = {"PRIMARY", "SECONDARY"};
    engine::Ref<engine::Image>* icons[] = {&screen.equpedPrimaryEquipWeapon,
                                           &screen.equpedSecondaryEquipWeapon};
    engine::Ref<engine::Text>* names[] = {&screen.equippedPrimaryName, &screen.equippedSecondaryName};
    for (int i = 0; i < 2; ++i) {
        // Counted from the right edge, hence 1 - i: the primary slot sits at -456 and the
        // secondary at -36, which puts the primary on the left with a gap of 20 between the two.
        RectTransform& slot = Element(std::string(captions[i]) + "Slot", canvas, kTopRight,
                                      {-36 - 420.0f * static_cast<float>(1 - i), -150}, {400, 110});
        AddPanel(slot, palette::kPanel, 20);
        // Icon and name start empty; the script receives references to both and the slot itself
        // holds no weapon data.
        engine::Image& icon = AddPicture(Element("Icon", slot, {0, 0.5f}, {16, 0}, {80, 80}), {});
        icon.raycastTarget = false;
        *icons[i] = &icon;
        engine::Text& caption = Label(slot, captions[i], {.size = 20, .color = palette::kTextDim});
        caption.rectTransform().Place(kTopLeft, {110, -10}, {280, 30});
        *names[i] = &Label(slot, "", {.size = 30, .style = FontStyle::Bold});
        (*names[i])->rectTransform().Place(kTopLeft, {110, -42}, {280, 50});
    }
}

void BuildTopBar(RectTransform& canvas, WeaponSelectionScript& screen, GameStoreHandlerScript& frame) {
    engine::Button& back = Action(canvas, "BACK", kTopLeft, {36, -24}, {220, 100}, palette::kRaised);
    back.onClick.AddListener([&screen] { screen.MMSceneTrigger(); });
    frame.btnBack = {&back.gameObject(), &back.gameObject()};
    engine::Text& title = Label(canvas, "WEAPON STORE", {.size = 56, .style = FontStyle::Bold});
    title.rectTransform().Place(kTopLeft, {290, -24}, {700, 100});
    // One label serves both scripts, so the balance exists in a single place on the screen.
    screen.coinsCounter = &store::AddCoinPill(canvas, kTopRight, {-36, -26});
    frame.coins = {screen.coinsCounter};
}

}  // namespace

void BuildWeaponSelection(engine::Scene&) {
    AddPersistence();
    const std::vector<WeaponData>& catalogue = ShippedCatalogue();
    BuildStudio();
    engine::GameObject& root = engine::GameObject::Create("WeaponStore");
    root.SetActive(false);  // wakes once every list is filled
    engine::GameObject& holder = engine::GameObject::Create("Holder", &root.transform());
    // Matches the last key of the slide-in clip, so the holder is already at its resting place
    // before that clip has played.
    holder.transform().SetLocalPosition(kHolderAt);
    // The turntable is a separate child because the slide-in clip moves the holder while the swing
    // sets a rotation; on separate objects neither disturbs the other.
    engine::GameObject& spin = engine::GameObject::Create("Turntable", &holder.transform());
    spin.AddComponent<Turntable>();
    auto& screen = root.AddComponent<WeaponSelectionScript>();
    FillData(screen, catalogue);
    BuildModels(spin, screen, catalogue);
    AddPresentation(root, screen);
    RectTransform& canvas = engine::UISystem::CreateCanvas("StoreCanvas");
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    // Held inactive while it is filled, so that the frame script does not wake before its back
    // buttons and coin label are set.
    canvas.gameObject().SetActive(false);
    auto& frame = canvas.gameObject().AddComponent<GameStoreHandlerScript>();
    BuildTopBar(canvas, screen, frame);
    BuildSlots(canvas, screen);
    BuildCategories(canvas, screen, catalogue);
    BuildInfoCard(canvas, screen);
    // The canvas goes first, so its elements are already active when the selection script on the
    // root wakes.
    canvas.gameObject().SetActive(true);
    root.SetActive(true);
}

}  // namespace content
