/*
 * Uploads a clip's samples at the first request and returns the same buffer while that clip lives.
 */
#include "engine/audio/OpenALBuffers.h"

#include "engine/audio/AudioClip.h"

namespace engine {

OpenALBuffers::~OpenALBuffers() {
    for (auto& [clip, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

ALuint OpenALBuffers::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = entries_.find(clip.get());
    // The key is a bare address, which a new clip may reuse after an old one has died; the weak
    // pointer tells them apart. DropUnused then deletes the stale entry before it could be
    // overwritten and its buffer lost.
    if (found != entries_.end() && found->second.clip.lock() == clip) return found->second.buffer;
    DropUnused();
    ALuint buffer = 0;
    // Clears any earlier error, so that the check below sees only this call's.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto samples = clip->samples();
    alBufferData(buffer, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    entries_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenALBuffers::DropUnused() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.clip.expired()) return false;
        alDeleteBuffers(1, &item.second.buffer);
        return true;
    });
}

}  // namespace engine
