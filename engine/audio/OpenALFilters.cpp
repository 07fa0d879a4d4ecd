/*
 * Looks up the EFX functions at run time and uses one low-pass object to dull sources. Create
 * gives null unless the device has the extension, all four functions are found and the filter
 * could be made. Apply sets the shared object and attaches it at once, so each source keeps the
 * values of its own call.
 */
#include "engine/audio/OpenALFilters.h"

#include <AL/alc.h>

#include <algorithm>

namespace engine {

std::unique_ptr<OpenALFilters> OpenALFilters::Create() {
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    if (!device || !alcIsExtensionPresent(device, "ALC_EXT_EFX")) return nullptr;
    const auto gen = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    const auto remove = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    const auto seti = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    const auto setf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    if (!gen || !remove || !seti || !setf) return nullptr;
    auto filters = std::make_unique<OpenALFilters>(gen, remove, seti, setf);
    // The constructor signals failure by leaving the id at 0 instead of throwing.
    return filters->lowpass_ ? std::move(filters) : nullptr;
}

OpenALFilters::OpenALFilters(LPALGENFILTERS gen, LPALDELETEFILTERS remove, LPALFILTERI seti, LPALFILTERF setf)
    : delete_(remove), setf_(setf) {
    alGetError();
    gen(1, &lowpass_);
    if (alGetError() != AL_NO_ERROR) {
        lowpass_ = 0;
        return;
    }
    seti(lowpass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    if (alGetError() != AL_NO_ERROR) {
        delete_(1, &lowpass_);
        lowpass_ = 0;
    }
}

OpenALFilters::~OpenALFilters() {
    if (lowpass_) delete_(1, &lowpass_);
}

void OpenALFilters::Apply(ALuint source, float highFrequencyGain) {
    setf_(lowpass_, AL_LOWPASS_GAIN, 1.0f);
    // OpenAL rejects values outside 0..1, which would leave the setting of the previously treated
    // source in place.
    setf_(lowpass_, AL_LOWPASS_GAINHF, std::clamp(highFrequencyGain, 0.0f, 1.0f));
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(lowpass_));
}

}  // namespace engine
