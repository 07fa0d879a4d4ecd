#pragma once
// A test engine with an in-memory store kit, for game code that reads and writes the store.
#include "TestEngine.h"
#include "engine/prefs/Prefs.h"

namespace vask::test {

class StoreEngine : public TestEngine {
public:
    explicit StoreEngine(double frameDelta = 1.0 / 60.0) : TestEngine(frameDelta) {
        prefs_ = &engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
    }
    engine::Prefs& prefs() { return *prefs_; }

private:
    engine::Prefs* prefs_;
};

}  // namespace vask::test
