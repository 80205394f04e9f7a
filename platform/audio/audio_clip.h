#pragma once
// A sound: a name, a length and, when the game's synthesiser made them, its samples (a
// clip without samples plays silently for its length). A shared asset.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // A silent clip of `lengthSeconds`.
    AudioClip(std::string name, float lengthSeconds);
    // A clip of interleaved samples in -1..1; its length follows from their count.
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels = 1);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    // Sample frames (one sample per channel each); 0 for a silent clip.
    int samples() const;
    const std::vector<float>& data() const { return _data; }
    bool hasData() const { return !_data.empty(); }

  private:
    std::string _name;
    float _length;
    int _frequency = 44100;
    int _channels = 1;
    std::vector<float> _data;
};

}  // namespace engine
