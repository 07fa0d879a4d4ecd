#pragma once
// Private to the audio kit: an OpenAL device with its context made current, either a sound
// device or a loopback device whose mix is pulled by Render (16-bit stereo).
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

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
    /// Create a context on `device` and make it current; `render` is set for loopback devices.
    OpenALContext(DevicePtr device, const ALCint* attributes, LPALCRENDERSAMPLESSOFT render);
    ~OpenALContext();
    OpenALContext(const OpenALContext&) = delete;
    OpenALContext& operator=(const OpenALContext&) = delete;

    /// Mix the next samples.size() / 2 stereo frames into `samples` (loopback only).
    void Render(std::span<std::int16_t> samples);
    std::string deviceName() const;

private:
    DevicePtr device_;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

}  // namespace engine
