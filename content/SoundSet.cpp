/*
 * Turns the file names in soundset.json into audio clips and assembles the sound manager object
 * from them. Two tables tie manifest fields to members of the manager. DecodeManagerSounds walks
 * them on a worker to decode the files early, and AddSoundManager walks them again to fill the
 * manager. UseSoundsDecodedAhead stores the worker's result, which LoadSound tries before it reads
 * a file itself. The worker path passes over bad data quietly, because the building path meets the
 * same data later and stops the game with a message.
 */
#include "content/SoundSet.h"

#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/MadeAhead.h"
#include "content/ShippedLevels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/FootstepLoops.h"
#include "game/audio/SoundManagerScript.h"
#include "game/audio/SoundManifestLoader.h"

namespace content {

namespace {

using Clip = SoundManagerScript::Clip;
using ClipList = SoundManagerScript::ClipList;

struct ClipField {
    const char* name;
    Clip SoundManagerScript::*clip;
};
struct ListField {
    const char* name;
    ClipList SoundManagerScript::*list;
};

// The name is both the manifest key and the label in error messages. A field added here is decoded
// ahead and loaded into the manager with no other change.
constexpr ClipField kClipFields[] = {
    {"mainMenuMusic", &SoundManagerScript::mainMenuMusic},
    {"gameplayMusic", &SoundManagerScript::gameplayMusic},
    {"gameplayCompletedMusic", &SoundManagerScript::gameplayCompletedMusic},
    {"gameplayFailedMusic", &SoundManagerScript::gameplayFailedMusic},
    {"coinsSFX", &SoundManagerScript::coinsSFX},
};
// These fields must be lists in the manifest even when they hold a single file, since Entry
// refuses a plain name for them.
constexpr ListField kListFields[] = {
    {"deathSFX", &SoundManagerScript::deathSFX},
    {"immortalSFX", &SoundManagerScript::immortalSFX},
    {"btnClickSFX", &SoundManagerScript::btnClickSFX},
    {"otherSFX", &SoundManagerScript::otherSFX},
    {"atStart", &SoundManagerScript::atStart},
    {"atMissionComlpete", &SoundManagerScript::atMissionComlpete},
    {"atMissionFailed", &SoundManagerScript::atMissionFailed},
    {"atEnemyKill", &SoundManagerScript::atEnemyKill},
    {"atReloading", &SoundManagerScript::atReloading},
    {"atGrenade", &SoundManagerScript::atGrenade},
    {"atHeadshots", &SoundManagerScript::atHeadshots},
    {"animalSFX", &SoundManagerScript::animalSFX},
};

/// The manifest of the set; read once per run, it does not change while the game runs.
const SoundManifestLoadResult& Manifest() {
    // The static is filled on the first call, so a bad manifest stops the game when a sound is
    // first looked up through Entry, not at program start.
    static const SoundManifestLoadResult manifest = [] {
        SoundManifestLoadResult result = SoundManifestLoader::Load(SoundsDirectory() + "/soundset.json");
        if (!result) StopForBadData(result.error + " (in " + SoundsDirectory() + ")");
        return result;
    }();
    return manifest;
}

/// The manifest's files for `field`: one file name, or a non-empty list of them.
const std::vector<std::string>& Entry(const char* field, bool list) {
    const auto& fields = Manifest().fields;
    const auto it = fields.find(field);
    // The shape has to match in both directions: a list under a single-clip field is refused just
    // like a plain name under a list field. Callers can therefore use front() or an index without
    // checking the shape again.
    if (it == fields.end() || it->second.list != list)
        StopForBadData("soundset.json: \"" + std::string(field) + "\" must be " +
                       (list ? "a non-empty list of file names" : "a file name"));
    return it->second.files;
}

/// The gaits and grounds that the set has footstep loops for: player/footsteps_<gait>_<ground>.wav.
constexpr std::pair<Gait, const char*> kGaits[] = {
    {Gait::Walk, "walk"}, {Gait::Run, "run"}, {Gait::Crouch, "crouch"}};
constexpr engine::SurfaceTag kStepGrounds[] = {engine::SurfaceTag::Concrete, engine::SurfaceTag::Metal,
                                               engine::SurfaceTag::Wood};

// Preloading and AddFootstepLoops both build their paths here, so the key a clip is stored under
// equals the one it is asked for. For the gait "run" the result is
// player/footsteps_run_<ground>.wav.
std::string FootstepPath(const char* gait, engine::SurfaceTag ground) {
    return "player/footsteps_" + std::string(gait) + "_" + std::string(engine::SurfaceTagName(ground)) +
           ".wav";
}

void AddFootstepLoops(engine::GameObject& root) {
    auto& loops = root.AddComponent<FootstepLoops>();
    for (const auto& [gait, name] : kGaits)
        for (const engine::SurfaceTag ground : kStepGrounds)
            loops.Set(gait, ground, LoadSound(FootstepPath(name, ground)));
}

/// The sound manager's clips by path, decoded ahead on a worker, and the folder they came from.
struct SoundsAhead {
    // Empty until UseSoundsDecodedAhead is called. SoundsDirectory() always ends in "/sounds", so
    // the comparison in TakeLoadedAhead fails until then and `clips` is left alone.
    std::string directory;
    MadeAhead<std::string, std::shared_ptr<const engine::AudioClip>> clips;
};

SoundsAhead& Ahead() {
    static SoundsAhead ahead;
    return ahead;
}

/// Every file the sound manager loads: its fields' files and the footstep loops. A manifest that
/// is wrong names none; the sound manager stops the game over it when it is built.
std::vector<std::string> ManagerSoundPaths(const std::string& directory) {
    // Reads its own copy instead of calling Manifest(), which would stop the game from the worker
    // thread and would look in SoundsDirectory() rather than in the folder passed in.
    const SoundManifestLoadResult manifest = SoundManifestLoader::Load(directory + "/soundset.json");
    std::vector<std::string> paths;
    if (!manifest) return paths;
    const auto add = [&](const char* field) {
        // A missing field is skipped here; Entry reports it when the manager is built.
        if (const auto it = manifest.fields.find(field); it != manifest.fields.end())
            paths.insert(paths.end(), it->second.files.begin(), it->second.files.end());
    };
    for (const ClipField& f : kClipFields) add(f.name);
    for (const ListField& f : kListFields) add(f.name);
    for (const auto& [gait, name] : kGaits)
        for (const engine::SurfaceTag ground : kStepGrounds) paths.push_back(FootstepPath(name, ground));
    return paths;
}

/// The clip decoded ahead for `path`, or null (none was, or it could not be read: then it is
/// loaded again here, to report it).
std::shared_ptr<const engine::AudioClip> TakeLoadedAhead(const std::string& path) {
    SoundsAhead& ahead = Ahead();
    // Clip keys are relative to the sounds folder, so the same key from another folder would stand
    // for a different file.
    if (ahead.directory != SoundsDirectory()) return nullptr;
    return ahead.clips.Take(path).value_or(nullptr);
}

engine::AudioSource& AddSource(engine::GameObject& parent, const char* name) {
    auto& source = engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(0);
    return source;
}

}  // namespace

std::string SoundsDirectory() {
    return AssetsDirectory() + "/sounds";
}

std::shared_ptr<const engine::AudioClip> LoadSound(const std::string& path) {
    // Weak pointers let the cache share a clip without keeping it alive. Once the last holder lets
    // go, lock() gives null and the next request loads the clip again into the same slot.
    static std::map<std::string, std::weak_ptr<const engine::AudioClip>> loaded;
    auto& slot = loaded[path];
    if (auto clip = slot.lock()) return clip;
    // The order matters: a clip decoded ahead saves reading the file, a direct load covers
    // whatever the worker left out, and the game stops when both give nothing.
    auto clip = TakeLoadedAhead(path);
    if (!clip) clip = engine::AudioClip::Load(SoundsDirectory() + "/" + path);
    if (!clip) StopForBadData("sound '" + path + "' cannot be loaded from " + SoundsDirectory());
    slot = clip;
    return clip;
}

std::shared_ptr<const engine::AudioClip> WeaponFireSound(int weaponId) {
    constexpr const char* kField = "weaponFireSFX";
    const std::vector<std::string>& shots = Entry(kField, true);
    // The weapon ID is the index into the list: with three files named, IDs 0 to 2 pass and 3
    // stops the game. This field is in neither table, so its clips are not among those decoded
    // ahead.
    if (weaponId < 0 || static_cast<std::size_t>(weaponId) >= shots.size())
        StopForBadData("soundset.json: \"" + std::string(kField) + "\" has no shot for weapon " +
                       std::to_string(weaponId));
    return LoadSound(shots[static_cast<std::size_t>(weaponId)]);
}

SoundManagerScript& AddSoundManager() {
    auto& root = engine::GameObject::Create("SoundManager");
    auto& manager = root.AddComponent<SoundManagerScript>();
    manager.musicSource = &AddSource(root, "Music");
    manager.soundSource = &AddSource(root, "Effects");
    for (const ClipField& f : kClipFields) manager.*f.clip = LoadSound(Entry(f.name, false).front());
    for (const ListField& f : kListFields) {
        // Clips are appended in manifest order, so a position in the manager's list matches the
        // position in soundset.json.
        for (const std::string& name : Entry(f.name, true)) (manager.*f.list).push_back(LoadSound(name));
    }
    AddFootstepLoops(root);
    return manager;
}

SoundClips DecodeManagerSounds(const std::string& soundsDirectory) {
    SoundClips clips;
    // An unreadable file leaves no entry, which makes LoadSound try it again and report it. A path
    // named by two fields is decoded twice, and emplace keeps the first clip.
    for (const std::string& path : ManagerSoundPaths(soundsDirectory))
        if (auto clip = engine::AudioClip::Load(soundsDirectory + "/" + path))
            clips.emplace(path, std::move(clip));
    return clips;
}

void UseSoundsDecodedAhead(const std::string& soundsDirectory, std::future<SoundClips> clips) {
    // Call this before AddSoundManager, or the manager will already have loaded its clips itself.
    SoundsAhead& ahead = Ahead();
    ahead.directory = soundsDirectory;
    ahead.clips.Use(std::move(clips));
}

}  // namespace content
