#pragma once
// Private to the audio kit: a voice for a streamed clip (music). A few OpenAL buffers take turns:
// each frame the played ones are refilled from the decoder and queued again behind the rest. A
// looping voice reads on from the stream's start when it reaches the end, so the loop has no gap.
#include <array>
#include <deque>
#include <vector>

#include "engine/audio/OpenALVoice.h"
#include "engine/audio/VorbisStream.h"

namespace engine {

class OpenALStreamVoice : public OpenALVoice {
public:
    /// A playing source over the streamed `clip`, or null when OpenAL has no source or buffers left.
    static std::unique_ptr<OpenALStreamVoice> Start(std::shared_ptr<const AudioClip> clip,
                                                    const VoiceSettings& settings, OpenALFilters* filters);
    /// `encoded` is the clip's file image, kept while the voice plays; throws std::runtime_error
    /// when it is not Ogg Vorbis.
    OpenALStreamVoice(std::shared_ptr<const AudioClip> clip, std::vector<std::uint8_t> encoded, ALuint source,
                      std::array<ALuint, 4> buffers, OpenALFilters* filters);
    ~OpenALStreamVoice() override;

    void Apply(const VoiceSettings& settings) override;
    bool playing() const override;
    float time() const override;
    void SetTime(float seconds) override;
    /// Refill and queue again the buffers played since the last frame.
    void Advance(float unscaledDeltaTime) override;

protected:
    void ApplyPause(bool held) override;

private:
    static constexpr std::size_t kBufferFrames = 8192;

    /// Decode the next piece into `buffer` and queue it; false at the end of a clip played once.
    bool Queue(ALuint buffer);
    void QueueAll(std::span<const ALuint> buffers);
    void Restart(std::size_t frame);

    std::shared_ptr<const AudioClip> streamed_;
    std::vector<std::uint8_t> encoded_;  ///< the decoder reads from it: declared before stream_
    VorbisStream stream_;
    std::array<ALuint, 4> buffers_;
    std::deque<std::size_t> queuedStarts_;  ///< clip frame where each queued buffer begins
    std::vector<std::int16_t> piece_;
    std::size_t readFrame_ = 0;  ///< next clip frame the decoder gives
    bool loop_ = false;
    bool ended_ = false;  ///< a clip played once has been read to its end
};

}  // namespace engine
