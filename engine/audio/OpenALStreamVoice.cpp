/*
 * Plays a clip by decoding it in pieces into four buffers that circulate through one OpenAL
 * source. Start reads the encoded file and creates the source and buffers; Restart then fills and
 * queues them from a given frame. From there on Advance must be called regularly to take played
 * buffers off the queue and have Queue refill them. queuedStarts_ mirrors the source's queue in
 * the same order, and time() depends on that match.
 */
#include "engine/audio/OpenALStreamVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OpenALStreamVoice> OpenALStreamVoice::Start(std::shared_ptr<const AudioClip> clip,
                                                            const VoiceSettings& settings,
                                                            OpenALFilters* filters) {
    std::vector<std::uint8_t> encoded = clip->ReadEncoded();
    if (encoded.empty()) return nullptr;
    ALuint source = 0;
    std::array<ALuint, 4> buffers{};
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return nullptr;
    }
    std::unique_ptr<OpenALStreamVoice> voice;
    try {
        voice = std::make_unique<OpenALStreamVoice>(std::move(clip), std::move(encoded), source, buffers,
                                                    filters);
    } catch (const std::exception& e) {  // the file changed under a running game
        Log::ErrorF("Audio: a streamed track cannot be decoded (", e.what(), ")");
        alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());  // the source went with the voice
        return nullptr;
    }
    // Must come before Restart, because Queue reads loop_ when a short clip ends within the first
    // buffers.
    voice->Apply(settings);
    voice->Restart(0);
    return voice;
}

OpenALStreamVoice::OpenALStreamVoice(std::shared_ptr<const AudioClip> clip, std::vector<std::uint8_t> encoded,
                                     ALuint source, std::array<ALuint, 4> buffers, OpenALFilters* filters)
    : OpenALVoice(clip, source, filters),
      streamed_(std::move(clip)),
      encoded_(std::move(encoded)),
      stream_(encoded_),
      buffers_(buffers),
      piece_(kBufferFrames * static_cast<std::size_t>(streamed_->channels())) {}

OpenALStreamVoice::~OpenALStreamVoice() {
    alSourceStop(source());
    // Detaches the queue, since OpenAL does not delete buffers that a source still uses.
    alSourcei(source(), AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void OpenALStreamVoice::Apply(const VoiceSettings& settings) {
    loop_ = settings.loop;
    VoiceSettings once = settings;
    once.loop = false;  // the queue loops, not OpenAL
    OpenALVoice::Apply(once);
}

bool OpenALStreamVoice::playing() const {
    // ended_ means read to the end, not heard to the end: queued buffers may still be sounding.
    return !ended_ || OpenALVoice::playing();
}

float OpenALStreamVoice::time() const {
    if (queuedStarts_.empty()) return 0;
    ALint offset = 0;
    alGetSourcei(source(), AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the start of the front buffer and may run past the loop point. In a
    // 10000-frame clip, a front start of 8192 and an offset of 3000 give 11192, which wraps to
    // 1192.
    const std::size_t frame =
        (queuedStarts_.front() + static_cast<std::size_t>(offset)) % streamed_->frames();
    return static_cast<float>(frame) / static_cast<float>(streamed_->frequency());
}

void OpenALStreamVoice::SetTime(float seconds) {
    const float clamped = std::clamp(seconds, 0.0f, streamed_->length());
    // Stops at the last frame, so seeking to the very end still leaves something to decode.
    Restart(
        std::min(static_cast<std::size_t>(std::lround(clamped * static_cast<float>(streamed_->frequency()))),
                 streamed_->frames() - 1));
}

// Has to come round before the queue runs dry: four buffers of 8192 frames last about 0.68 s at
// 48000 Hz and pitch 1.
void OpenALStreamVoice::Advance(float) {
    ALint processed = 0;
    alGetSourcei(source(), AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source(), 1, &buffer);
        queuedStarts_.pop_front();
        if (!ended_) Queue(buffer);
    }
    // A frame so long that every buffer ran dry stops the source: start it again where it is.
    if (!queuedStarts_.empty() && !held() && state() == AL_STOPPED) alSourcePlay(source());
}

// A source already playing is left alone, because alSourcePlay would start its queue over.
void OpenALStreamVoice::ApplyPause(bool held) {
    if (held) {
        alSourcePause(source());
    } else if (!queuedStarts_.empty() && state() != AL_PLAYING) {
        alSourcePlay(source());
    }
}

bool OpenALStreamVoice::Queue(ALuint buffer) {
    const auto channels = static_cast<std::size_t>(streamed_->channels());
    const std::size_t start = readFrame_;
    std::size_t filled = 0;
    while (filled < kBufferFrames) {
        // A short read counts as the end of the stream. Looping a 10000-frame clip, the second
        // buffer takes the last 1808 frames and then 6384 from the start, with 8192 recorded as
        // its start.
        const std::size_t got = stream_.Read(std::span(piece_).subspan(filled * channels));
        filled += got;
        readFrame_ += got;
        if (filled == kBufferFrames) break;
        if (!loop_) {
            ended_ = true;
            break;
        }
        if (got == 0 && readFrame_ == 0) break;  // a stream without sound: nothing to loop over
        stream_.Seek(0);
        readFrame_ = 0;
    }
    // Happens when a clip played once ends exactly on a buffer boundary: after 16384 frames the
    // third call reads nothing and only sets ended_.
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece_.data(),
                 static_cast<ALsizei>(filled * channels * sizeof(std::int16_t)), streamed_->frequency());
    alSourceQueueBuffers(source(), 1, &buffer);
    queuedStarts_.push_back(start);
    return true;
}

void OpenALStreamVoice::QueueAll(std::span<const ALuint> buffers) {
    for (ALuint buffer : buffers)
        if (!Queue(buffer)) break;
}

void OpenALStreamVoice::Restart(std::size_t frame) {
    alSourceStop(source());
    // Frees all four buffers at once, so QueueAll can refill them; queuedStarts_ is emptied to
    // match.
    alSourcei(source(), AL_BUFFER, 0);
    queuedStarts_.clear();
    stream_.Seek(frame);
    readFrame_ = frame;
    ended_ = false;
    QueueAll(buffers_);
    // A held voice is queued but silent until ApplyPause starts it.
    if (!held()) alSourcePlay(source());
}

}  // namespace engine
