#pragma once
// A kit is one engine subsystem owned by the Engine (store, physics, renderer, audio, input …).
// The engine calls these hooks at fixed points of the frame; a kit overrides only the ones it
// needs. Game code reaches a kit through the kit's own static accessor (e.g. Prefs::Current()).

namespace engine {

class Engine;

class Kit {
public:
    virtual ~Kit() = default;

    /// Called once when the kit is added to an engine.
    virtual void Attach(Engine&) {}
    /// Start of the frame, before fixed steps: poll devices, gather input.
    virtual void BeginFrame() {}
    /// One fixed step of scaled time, after the components' FixedUpdate (physics, triggers).
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    /// After LateUpdate: animation, tweens (scaled and unscaled frame deltas).
    virtual void Animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    /// UI layout and pointer routing.
    virtual void UpdateUI() {}
    /// Draw the frame.
    virtual void Render() {}
    /// After deferred destruction and scene switches.
    virtual void EndFrame() {}
    /// A scene's objects are about to be destroyed by a scene load.
    virtual void OnSceneUnloading() {}
};

}  // namespace engine
