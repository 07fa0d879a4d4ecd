#pragma once
// Private to the audio kit: one OpenAL buffer per clip in use, made on first play and deleted
// once the clip is gone (playing voices keep their clip alive, so no source still uses it).
#include <AL/al.h>

#include <memory>
#include <unordered_map>

namespace engine {

class AudioClip;

class OpenALBuffers {
public:
    OpenALBuffers() = default;
    ~OpenALBuffers();
    OpenALBuffers(const OpenALBuffers&) = delete;
    OpenALBuffers& operator=(const OpenALBuffers&) = delete;

    /// The buffer holding `clip`'s samples, or 0 when OpenAL cannot make one.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    void DropUnused();

    std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace engine
