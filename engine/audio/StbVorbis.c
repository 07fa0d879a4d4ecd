/* The Ogg Vorbis decoder's implementation, compiled once for AudioClip::FromOgg. */
#include <stb/stb_vorbis.h>
