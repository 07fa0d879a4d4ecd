/*
 * Keeps the times of granted starts oldest first, so expired ones leave at the front; refused
 * calls add nothing.
 */
#include "game/audio/SoundRateLimit.h"

SoundRateLimit::SoundRateLimit(int maxStarts, float window) : maxStarts_(maxStarts), window_(window) {}

bool SoundRateLimit::TryStart(float now) {
    while (!starts_.empty() && starts_.front() <= now - window_) starts_.pop_front();
    if (static_cast<int>(starts_.size()) >= maxStarts_) return false;
    starts_.push_back(now);
    return true;
}
