#pragma once
// Building a scene parses level files, loads the navigation mesh and packs meshes, and the
// graphics driver allocates and frees per-frame buffers all through play. What is freed lies
// scattered through the heap, where glibc keeps it for reuse and counts it as resident; Android's
// allocators hand such pages back after a short decay by themselves. This does the same here:
// once a scene is up, and every few seconds of play.
#include <chrono>

namespace engine {

class FreedMemory {
public:
    /// Once, at the start of the process: blocks of 128 KiB and more (textures, vertex and decoding
    /// buffers, most of them the graphics driver's) get pages of their own that go back to the
    /// system as soon as they are freed, instead of lying between small blocks in the heap.
    static void KeepLargeBlocksApart();
    /// Give the heap's free pages back to the system now (where the C library can).
    static void ReturnNow();
    /// ReturnNow at most once per interval of real time; called once a frame.
    void ReturnNowAndThen();

private:
    static constexpr std::chrono::seconds kInterval{5};
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace engine
