#pragma once
// Private to the audio kit: the EFX low-pass that makes far sounds duller. One filter object
// serves every voice: OpenAL copies its settings into a source when it is attached.
#include <AL/al.h>
#include <AL/efx.h>

#include <memory>

namespace engine {

class OpenALFilters {
public:
    /// The filters of the current context, or null when it has no EFX.
    static std::unique_ptr<OpenALFilters> Create();
    OpenALFilters(LPALGENFILTERS gen, LPALDELETEFILTERS remove, LPALFILTERI seti, LPALFILTERF setf);
    ~OpenALFilters();
    OpenALFilters(const OpenALFilters&) = delete;
    OpenALFilters& operator=(const OpenALFilters&) = delete;

    /// Let `source` through at full low end and `highFrequencyGain` (0..1) above about 5 kHz.
    void Apply(ALuint source, float highFrequencyGain);

private:
    LPALDELETEFILTERS delete_;
    LPALFILTERF setf_;
    ALuint lowpass_ = 0;
};

}  // namespace engine
