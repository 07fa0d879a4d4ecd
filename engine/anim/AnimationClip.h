#pragma once
// A keyframed transform animation, built in code: position, rotation and scale curves of named
// child paths ("" is the animated object itself, "Arm/Hand" a grandchild), plus events that call
// a named method on the animated object when playback passes their time.
//   auto recoil = std::make_shared<AnimationClip>("Fire", WrapMode::Once);
//   recoil->Position("Model", {{0, {0, 0, 0}}, {0.05f, {0, 0, -0.08f}}, {0.2f, {0, 0, 0}}})
//          .Event(0.2f, "FireDone");
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Message.h"

namespace engine {

class GameObject;
class PoseBlend;
class Transform;

enum class WrapMode {
    Once,          ///< plays to the end and stops
    Loop,          ///< starts over at the end
    PingPong,      ///< runs back and forth
    ClampForever,  ///< holds the last frame and keeps playing
};

struct AnimationEvent {
    float time;
    std::string function;  ///< message sent to the animated object
    MessageArg argument;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    AnimationClip& Position(std::string path, std::vector<Keyframe<glm::vec3>> keys,
                            Interpolation interpolation = Interpolation::Linear);
    /// Rotation keys as Euler degrees; between keys the turn takes the short way round.
    AnimationClip& Rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& eulerKeys,
                            Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<glm::vec3>> keys,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Event(float time, std::string function, MessageArg argument = {});
    /// The clip lasts until its last key or event unless it is given a length.
    AnimationClip& SetLength(float seconds);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrapMode_; }
    float length() const { return length_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// The time inside the clip after playing `time` seconds with this wrap mode.
    float LocalTime(float time, WrapMode wrap) const;
    /// Add the clip's transforms at `localTime` under `root` to `pose` with `weight`.
    void Sample(Transform& root, float localTime, float weight, PoseBlend& pose) const;
    /// Send the events that playback passes going from `from` to `to` seconds (0 counts on the
    /// first step of a playback); it stops as soon as `receiver` has no handle left.
    void FireEvents(float from, float to, WrapMode wrap, GameObject& receiver) const;

private:
    struct Track {
        std::string path;
        Curve<glm::vec3> position;
        Curve<glm::quat> rotation;
        Curve<glm::vec3> scale;
    };
    Track& TrackFor(std::string path);
    void Extend(float time);
    bool Fire(float position, float from, float to, const AnimationEvent& event, GameObject& receiver) const;

    std::string name_;
    WrapMode wrapMode_;
    float length_ = 0;
    bool explicitLength_ = false;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
