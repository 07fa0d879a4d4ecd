#pragma once
// Mouse and touch pointers in screen pixels (origin top-left, y down), as the UI event system reads
// them. Events gathered between two frames are published together at the next one. The mouse is one
// pointer that stays in the list (hovering while no button is down); a touch appears when the finger
// goes down and leaves the list the frame after it lifts.
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace engine {

struct PointerState {
    std::int64_t id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};     ///< movement since the last frame
    bool down = false;      ///< button or finger is down now
    bool pressed = false;   ///< went down since the last frame
    bool released = false;  ///< came up since the last frame
};

class PointerTracker {
public:
    static constexpr std::int64_t kMouseId = -1;

    void Down(std::int64_t id, glm::vec2 position);
    void Move(std::int64_t id, glm::vec2 position);
    void Up(std::int64_t id, glm::vec2 position);
    /// Lift every pointer (focus lost).
    void CancelAll();
    /// Publish what happened since the last frame and start gathering the next one.
    void BeginFrame();

    std::span<const PointerState> pointers() const { return published_; }
    const PointerState* Find(std::int64_t id) const;

private:
    PointerState& Get(std::int64_t id, glm::vec2 position);

    std::vector<PointerState> pointers_;   ///< gathering
    std::vector<PointerState> published_;  ///< this frame's view
};

}  // namespace engine
