// Cost of a frame of animation: many animated characters, each an Animator playing a looping
// clip over a few child parts, or a legacy Animation cross-fading two clips.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/core/Engine.h"

namespace {

// Builds a crowd of small characters and times the animation kit by calling Animate directly, so
// the rest of a frame stays out of the measurement. These paths tie the pieces together: Sway
// writes curves for them and Character creates children whose names spell the same paths. One
// benchmark drives the crowd through a shared state controller, the other through cross-fades
// between two clips.
const char* const kParts[] = {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/Gun"};

// The first and last keys are equal, so the loop closes without a jump. The reach scales both
// curves: 0.3 moves a part 0.3 along y at the half-second key and turns it by 30 * 0.3 = 9.
std::shared_ptr<engine::AnimationClip> Sway(const char* name, float reach) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    for (const char* part : kParts) {
        clip->Position(part, {{0, {0, 0, 0}}, {0.5f, {0, reach, 0}}, {1, {0, 0, 0}}},
                       engine::Interpolation::Smooth);
        clip->Rotation(part, {{0, {0, 0, 0}}, {0.5f, {0, 30 * reach, 0}}, {1, {0, 0, 0}}});
    }
    return clip;
}

engine::GameObject& Character(int i) {
    auto& root = engine::GameObject::Create("bot" + std::to_string(i));
    // The limbs hang under Body, not under the root, which gives paths such as Body/Head. Renaming
    // or moving a part here means changing kParts as well.
    auto& body = engine::GameObject::Create("Body", &root.transform());
    for (const char* limb : {"Head", "ArmL", "ArmR", "Gun"})
        engine::GameObject::Create(limb, &body.transform());
    return root;
}

engine::EngineConfig Config() {
    return {
        .dataDir = std::filesystem::temp_directory_path().string(), .seed = 1, .fixedFrameDelta = 1.0 / 60};
}

void BM_AnimatorFrame(benchmark::State& state) {
    engine::Engine e(Config());
    auto& kit = e.AddKit<engine::Animators>(std::make_unique<engine::Animators>());
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("speed", engine::ParameterType::Float);
    controller->AddState("Idle", Sway("Idle", 0.1f))
        .AddTransition("Run")
        .When("speed", engine::ConditionMode::Greater, 1);
    // Nothing here writes the speed parameter. One fixed value cannot satisfy both conditions in
    // turn, so the characters do not keep switching between Idle and Run.
    controller->AddState("Run", Sway("Run", 0.3f))
        .AddTransition("Idle")
        .When("speed", engine::ConditionMode::Less, 1);
    for (int i = 0; i < state.range(0); ++i) Character(i).AddComponent<engine::Animator>(controller);
    for (auto _ : state) kit.Animate(1.0f / 60, 1.0f / 60);
    // Counts one item per character per iteration, so results for 10 and 100 characters can be
    // compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(10)->Arg(100);

void BM_LegacyCrossFadeFrame(benchmark::State& state) {
    engine::Engine e(Config());
    auto& kit = e.AddKit<engine::Animators>(std::make_unique<engine::Animators>());
    const auto idle = Sway("Idle", 0.1f), run = Sway("Run", 0.3f);
    std::vector<engine::Animation*> animations;
    for (int i = 0; i < state.range(0); ++i) {
        auto& animation = Character(i).AddComponent<engine::Animation>();
        animation.AddClip(idle);
        animation.AddClip(run);
        animation.Play("Idle");
        animations.push_back(&animation);
    }
    // Counts frames across the timed loop. Frame 0 fades to Run, frame 30 to Idle, frame 60 to Run
    // again. A fade lasts 1 s, or 60 frames, so the next one starts when it is half done.
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0)  // keep two clips blending all the time
            for (auto* a : animations) a->CrossFade((frame / 30) % 2 ? "Idle" : "Run", 1);
        ++frame;
        kit.Animate(1.0f / 60, 1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LegacyCrossFadeFrame)->Arg(10)->Arg(100);

}  // namespace
