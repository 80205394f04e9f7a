/*
 * Builds silent clips from a length and sampled clips from their data.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : _name(std::move(name)), _length(std::max(lengthSeconds, 0.0f)) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : _name(std::move(name)),
      _length(0),
      _frequency(std::max(frequency, 1)),
      _channels(std::max(channels, 1)),
      _data(std::move(samples)) {
    // Worked out in the body because _length is initialised before _data: 88200 samples at 44100
    // Hz in two channels make one second.
    _length = static_cast<float>(this->samples()) / static_cast<float>(_frequency);
}

int AudioClip::samples() const {
    // Integer division drops an incomplete last frame.
    return static_cast<int>(_data.size() / static_cast<std::size_t>(_channels));
}

}  // namespace engine
