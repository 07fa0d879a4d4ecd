/*
 * Runs the game frame by frame and takes it down in order. Each frame advances the clock before
 * any game code runs, then goes through starts, fixed steps, updates, delayed work and drawing;
 * destroyed objects and scene loads wait until drawing is done. The newest engine is the current
 * one.
 */
#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
    if (current) Log::Error("A second engine was created while one is live; the new one takes over");
    current = this;
}

Engine::~Engine() {
    // Objects go first, while the scenes and kits they may use are still there.
    world_.DestroyAll();
    scenes_.UnloadAll();
    // Kits go last-added first, so a kit may rely on the ones added before it.
    while (!kits_.empty()) kits_.pop_back();
    // An older engine that dies after a newer one took over must not clear the newer one's
    // pointer.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AddKitEntry(std::type_index type, std::unique_ptr<Kit> kit) {
    Kit* raw = kit.get();
    kits_.push_back(std::move(kit));
    // Registered before Attach, so GetKit already finds the kit from inside it.
    kitsByType_[type] = raw;
    raw->Attach(*this);
}

void Engine::RunFrame() {
    if (config_.fixedFrameDelta > 0) return RunFrame(config_.fixedFrameDelta);
    const auto now = std::chrono::steady_clock::now();
    const double delta = firstFrame_ ? 0.0 : std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    firstFrame_ = false;
    RunFrame(delta);
}

void Engine::RunFrame(double realDelta) {
    clock_.Advance(realDelta);
    world_.RunPendingStarts();
    for (auto& kit : kits_) kit->BeginFrame();
    RunFixedSteps();
    world_.RunPhase(Component::kUpdate);
    scheduler_.Service();
    world_.RunPhase(Component::kLateUpdate);
    for (auto& kit : kits_) kit->Animate(clock_.deltaTime, clock_.unscaledDeltaTime);
    for (auto& kit : kits_) kit->UpdateUI();
    for (auto& kit : kits_) kit->Render();
    world_.FlushDestroyed();
    // After a load the leftover time is dropped, so the new scene owes no fixed step for the old
    // one.
    if (scenes_.ProcessLoads()) fixedAccumulator_ = 0;
    world_.FlushDestroyed();
    for (auto& kit : kits_) kit->EndFrame();
    freedMemory_.ReturnNowAndThen();
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += clock_.deltaTime;
    const double step = clock_.fixedDeltaTime;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over to the next
    // frame.
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        clock_.inFixedStep = true;
        world_.RunPhase(Component::kFixedUpdate);
        for (auto& kit : kits_) kit->FixedStep(clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
    }
}

void Engine::NotifySceneUnloading() {
    for (auto& kit : kits_) kit->OnSceneUnloading();
}

}  // namespace engine
