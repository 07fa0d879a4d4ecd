#pragma once
// A component that writes every hook it receives into a shared list, for order checks.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace vask::test {

class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& out, std::string id) : out_(out), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { out_.push_back(id_ + "." + hook); }
    std::vector<std::string>& out_;
    std::string id_;
};

/// Only asks for Update: counts calls.
class Counter : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace vask::test
