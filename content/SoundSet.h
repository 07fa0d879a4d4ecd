#pragma once
// The generated sound set of assets/sounds and the sound manager object built from it.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}
class SoundManagerScript;

namespace content {

/// The folder of the sound set under AssetsDirectory().
std::string SoundsDirectory();
/// A sound of the set by its path under the sounds folder ("weapons/shot_rifle.wav"). Clips are
/// shared while anything holds them. A missing or broken file stops the game with one line.
std::shared_ptr<const engine::AudioClip> LoadSound(const std::string& path);
/// The shot of catalogue weapon `weaponId`, each gun its own: soundset.json's "weaponFireSFX" lists
/// them by weapon ID. A weapon without one there stops the game with one line.
std::shared_ptr<const engine::AudioClip> WeaponFireSound(int weaponId);
/// Start decoding, on a worker, every clip the sound manager will load from `soundsDirectory`, so
/// the first scene does not wait for them; AddSoundManager takes them from there.
void LoadSoundsAhead(const std::string& soundsDirectory);
/// The sound manager with its music and effects sources (both 2D), every clip that
/// soundset.json names for its fields, and beside it the footstep loops by gait and ground. It
/// survives scene loads; a later copy removes itself.
SoundManagerScript& AddSoundManager();

}  // namespace content
