#pragma once
// The generated sound set of assets/sounds and the sound manager object built from it.
#include <future>
#include <map>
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
/// Clips by their path under the sounds folder.
using SoundClips = std::map<std::string, std::shared_ptr<const engine::AudioClip>>;
/// Every clip the sound manager loads from `soundsDirectory`, decoded on the calling thread (any
/// thread); those that cannot be read are left out.
SoundClips DecodeManagerSounds(const std::string& soundsDirectory);
/// The sound manager takes its clips from `clips` (decoded ahead on a worker) instead of loading
/// them itself, while they are from the sounds folder it uses.
void UseSoundsDecodedAhead(const std::string& soundsDirectory, std::future<SoundClips> clips);
/// The sound manager with its music and effects sources (both 2D), every clip that
/// soundset.json names for its fields, and beside it the footstep loops by gait and ground. It
/// survives scene loads; a later copy removes itself.
SoundManagerScript& AddSoundManager();

}  // namespace content
