/*
 * Opens an output or loopback device, creates a context on it and makes that current, which plain
 * OpenAL calls elsewhere depend on. Failures while opening are thrown, and the owning device
 * pointer closes the device on the way out. The attribute list is kept after creation because
 * SetHrtf has to hand the whole list over again when it resets the device. Render needs the
 * function that OpenLoopback looked up, so it must not be called on an ordinary output device.
 */
#include "engine/audio/OpenALContext.h"

#include <AL/al.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class F>
F LoopbackFunction(const char* name) {
    auto f = reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
    if (!f) throw std::runtime_error(std::string("OpenAL has no ") + name);
    return f;
}

}  // namespace

std::unique_ptr<OpenALContext> OpenALContext::OpenDevice() {
    DevicePtr device(alcOpenDevice(nullptr));
    if (!device) throw std::runtime_error("no OpenAL output device");
    return std::make_unique<OpenALContext>(std::move(device), std::vector<ALCint>{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE},
                                           nullptr);
}

std::unique_ptr<OpenALContext> OpenALContext::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("OpenAL has no loopback devices (ALC_SOFT_loopback)");
    const auto open = LoopbackFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const auto supported =
        LoopbackFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    const auto render = LoopbackFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    DevicePtr device(open(nullptr));
    if (!device) throw std::runtime_error("cannot open an OpenAL loopback device");
    // This format has to agree with Render, which passes 16-bit values and counts two of them as
    // one frame.
    if (!supported(device.get(), sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT))
        throw std::runtime_error("loopback cannot render 16-bit stereo at " + std::to_string(sampleRate) +
                                 " Hz");
    std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_FREQUENCY,
                                      sampleRate,
                                      ALC_HRTF_SOFT,
                                      ALC_FALSE,
                                      // A blast on top of gunfire and cries rounds off instead of clipping.
                                      ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE};
    return std::make_unique<OpenALContext>(std::move(device), std::move(attributes), render);
}

OpenALContext::OpenALContext(DevicePtr device, std::vector<ALCint> attributes, LPALCRENDERSAMPLESSOFT render)
    : device_(std::move(device)), attributes_(std::move(attributes)), render_(render) {
    const auto list = AttributeList();
    context_ = alcCreateContext(device_.get(), attributes_.empty() ? nullptr : list.data());
    // The destructor does not run when a constructor throws, so a context that cannot be made
    // current is destroyed here. device_ is already built and closes itself.
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_) alcDestroyContext(context_);
        throw std::runtime_error("cannot create an OpenAL context");
    }
    // Sources fade with distance by our own rule, so OpenAL only pans.
    alDistanceModel(AL_NONE);
}

OpenALContext::~OpenALContext() {
    // The context goes first and device_ closes after this body, because OpenAL refuses to close a
    // device that still has contexts.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
}

void OpenALContext::Render(std::span<std::int16_t> samples) {
    // The call counts frames, not values: 960 values are 480 stereo frames.
    render_(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::vector<ALCint> OpenALContext::AttributeList() const {
    std::vector<ALCint> list = attributes_;
    list.push_back(0);
    return list;
}

bool OpenALContext::SetHrtf(bool on) {
    if (!alcIsExtensionPresent(device_.get(), "ALC_SOFT_HRTF")) return false;
    const auto reset =
        reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(device_.get(), "alcResetDeviceSOFT"));
    if (!reset) return false;
    // Keys sit at even places and their values at odd ones, hence the parity check. The loopback
    // list has this key at place 6, so place 7 is overwritten. The output device's list starts
    // without it: the first call appends the pair at places 2 and 3, and later calls change place
    // 3.
    const auto hrtf = std::find(attributes_.begin(), attributes_.end(), ALC_HRTF_SOFT);
    if (hrtf != attributes_.end() && (hrtf - attributes_.begin()) % 2 == 0) {
        *(hrtf + 1) = on ? ALC_TRUE : ALC_FALSE;
    } else {
        attributes_.insert(attributes_.end(), {ALC_HRTF_SOFT, on ? ALC_TRUE : ALC_FALSE});
    }
    reset(device_.get(), AttributeList().data());
    ALCint status = ALC_FALSE;
    // The device is asked for the outcome, since a reset may leave the filtering off although it
    // was requested.
    alcGetIntegerv(device_.get(), ALC_HRTF_SOFT, 1, &status);
    return status == ALC_TRUE;
}

std::string OpenALContext::deviceName() const {
    const ALCchar* name = alcGetString(device_.get(), ALC_DEVICE_SPECIFIER);
    // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
    // one.
    return name ? name : "";
}

}  // namespace engine
