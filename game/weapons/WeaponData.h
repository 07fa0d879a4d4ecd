#pragma once
// One weapon of the player's list as authored in assets/data/weapons.json: its ID, names, the model
// it is drawn with and, for a firearm, the values of its gun.
#include <optional>
#include <string>

/// The look of a weapon; akimbo, double-barrel, minigun and launcher also pick their gun kind.
enum class WeaponModel {
    Pistol,
    Revolver,
    Smg,
    Shotgun,
    Rifle,
    Sniper,
    Lmg,
    Akimbo,
    Thumper,
    Minigun,
    Rpg,
    Knife,
    Detonator
};

/// The authored values of a firearm.
struct GunStats {
    float fireRate = 0.5f;       ///< seconds between shots (clip-driven guns: ignored)
    float damage = 50;           ///< per bullet
    float range = 100;           ///< metres
    float spreadNormal = 0.08f;  ///< at the hip
    float spreadAim = 0.02f;     ///< when aiming
    int magazine = 20;
    int reserve = 200;
    float reloadTime = 3;      ///< seconds
    float aimFOV = 45;         ///< main camera field of view when aiming
    int pellets = 1;           ///< rays per shot
    float force = 500;         ///< impulse per bullet
    bool scope = false;        ///< a scope overlay shows while aiming
    bool shellReload = false;  ///< loads shell by shell
};

/// What the store shows and charges for a catalogue weapon.
struct StoreEntry {
    int category = 0;   ///< the store's panel: 0 primary, 1 secondary
    std::string klass;  ///< the kind of weapon it is compared with ("smg", "rifle", "pistol"...)
    int price = 0;      ///< coins; 0 (free, owned from the start) or at least 10
    float power = 0;    ///< the four bars, 0 to 1
    float damage = 0;
    float range = 0;
    float grip = 0;
};

struct WeaponData {
    int id = 0;        ///< index in the weapon list
    std::string name;  ///< display name
    std::string tag;   ///< ownership key
    WeaponModel model = WeaponModel::Pistol;
    std::optional<GunStats> gun;      ///< empty for the knife and the detonator
    std::optional<StoreEntry> store;  ///< set for the weapons the store sells
};
