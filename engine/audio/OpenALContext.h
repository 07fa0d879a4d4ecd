#pragma once
// Private to the audio kit: an OpenAL device with its context made current, either a sound
// device or a loopback device whose mix is pulled by Render (16-bit stereo).
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class OpenALContext {
public:
    /// The default output device; throws std::runtime_error saying why there is none.
    static std::unique_ptr<OpenALContext> OpenDevice();
    /// A loopback device mixing 16-bit stereo at `sampleRate`; throws when unsupported.
    static std::unique_ptr<OpenALContext> OpenLoopback(int sampleRate);
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    using DevicePtr = std::unique_ptr<ALCdevice, DeviceCloser>;
    /// Create a context on `device` with the attribute list `attributes` (pairs, no closing 0;
    /// empty: the device's defaults) and make it current; `render` is set for loopback devices.
    OpenALContext(DevicePtr device, std::vector<ALCint> attributes, LPALCRENDERSAMPLESSOFT render);
    ~OpenALContext();
    OpenALContext(const OpenALContext&) = delete;
    OpenALContext& operator=(const OpenALContext&) = delete;

    /// Mix the next samples.size() / 2 stereo frames into `samples` (loopback only).
    void Render(std::span<std::int16_t> samples);
    std::string deviceName() const;
    /// Reset the device with head-related filtering on or off; returns whether it is on now.
    bool SetHrtf(bool on);

private:
    /// The attributes with OpenAL's closing 0.
    std::vector<ALCint> AttributeList() const;

    DevicePtr device_;
    std::vector<ALCint> attributes_;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

}  // namespace engine
