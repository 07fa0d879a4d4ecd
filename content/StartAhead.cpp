#include "content/StartAhead.h"

#include <future>
#include <thread>

#include "content/SoundSet.h"
#include "content/scenes/Backdrops.h"

namespace content {
namespace {

/// One worker, so a phone's second core is all it takes from the window's opening. Joined when
/// the program ends, so nothing it uses is torn down under it.
struct Worker {
    std::thread thread;
    ~Worker() {
        if (thread.joinable()) thread.join();
    }
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void StartAhead(const std::string& assetsDir) {
    const std::string sounds = assetsDir + "/sounds";
    std::packaged_task<BackdropPictures()> paint(PaintBackdrops);
    std::packaged_task<SoundClips()> decode([sounds] { return DecodeManagerSounds(sounds); });
    UseBackdropsPaintedAhead(paint.get_future());
    UseSoundsDecodedAhead(sounds, decode.get_future());
    Worker& worker = TheWorker();
    if (worker.thread.joinable()) worker.thread.join();
    worker.thread = std::thread([paint = std::move(paint), decode = std::move(decode)]() mutable {
        paint();
        decode();
    });
}

}  // namespace content
