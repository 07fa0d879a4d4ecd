#pragma once
// The subtitles of the radio voice: a line of words low in the picture for each voice line, taken
// from the voice set's captions (assets/sounds/voice/captions.json).
namespace content {

void BuildSubtitles();

}  // namespace content
