#pragma once
// The sound device through OpenAL: every voice is an OpenAL source playing its clip's samples
// from a buffer shared by every voice of that clip. Volume, mute, pitch and looping map onto the
// source; 3D voices get the engine's own distance gain (so they sound as the headless output
// reports them) and are panned by their direction from the listener, as far as their spatial
// blend says. Without an audio device it stays silent: voices are accepted and play unheard, and
// the log says so once.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.h"

#include <AL/alc.h>

namespace engine::openal {

class OpenAlOutput final : public AudioOutput {
  public:
    // Opens the named device, or the system's default one for an empty name.
    explicit OpenAlOutput(const std::string& deviceName = {});
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    bool hasDevice() const { return _context != nullptr; }

    VoiceId Start(const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetListener(const ListenerState& listener) override;

    // Voices started and not stopped (silent ones included).
    int voiceCount() const { return static_cast<int>(_voices.size()); }

  private:
    struct Voice {
        unsigned source = 0;  // 0: unheard (no device, no samples, or no source left)
        VoiceSettings settings;
        bool paused = false;
    };
    struct ClipBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned TakeSource();
    void Apply(const Voice& voice);
    void PlayOrPause(const Voice& voice);
    void ReleaseUnusedBuffers();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    bool _floatSamples = false;
    std::map<VoiceId, Voice> _voices;
    std::vector<unsigned> _freeSources;
    int _sourceCount = 0;
    std::unordered_map<const AudioClip*, ClipBuffer> _buffers;
    ListenerState _listener;
    VoiceId _next = 1;
    int _stopsSinceCleanup = 0;
};

}  // namespace engine::openal
