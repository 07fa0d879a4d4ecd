#pragma once
// The blend of one frame's animated transforms. Clips add weighted values; Apply writes the
// weighted mean. Where the weights of a value add up to less than 1, the transform's own value
// makes up the rest, so a clip fading in starts from where the object is.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Transform;

class PoseBlend {
public:
    void AddPosition(Transform& target, const glm::vec3& value, float weight);
    void AddRotation(Transform& target, const glm::quat& value, float weight);
    void AddScale(Transform& target, const glm::vec3& value, float weight);

    /// Write every blended value to its transform and start empty again.
    void Apply();

private:
    struct Blend {
        glm::vec3 position{0};
        glm::quat rotation{0, 0, 0, 0};
        glm::vec3 scale{0};
        float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    };
    struct Entry {
        Transform* target;
        Blend blend;
    };
    Blend& For(Transform& target);

    std::vector<Entry> entries_;
};

}  // namespace engine
