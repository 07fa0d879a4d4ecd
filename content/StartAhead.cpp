#include "content/StartAhead.h"

#include "content/SoundSet.h"
#include "content/scenes/Backdrops.h"

namespace content {

void StartAhead(const std::string& assetsDir) {
    PaintBackdropsAhead();
    LoadSoundsAhead(assetsDir + "/sounds");
}

}  // namespace content
