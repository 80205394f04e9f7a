/*
 * Plays sounds by looking up their table entry and handing one of its clips to a channel. Set-up
 * copies the table into a map by sound and creates the holder; the play methods then make their
 * channel on that holder when they first need it. The map, the channels and the mute flag are
 * static, so they are shared between managers and can outlast one engine run, while the holder,
 * the current background and the cue times belong to one manager. Cues skip the map and are
 * searched for in the table itself.
 */
#include "feedback/audio_manager.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/saves/settings_save_helper.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/tween/tween_manager.h"

namespace Core {

namespace {

using SettingsSaveData::VN_SavingSystem_SettingsSaveHelper;

// Channel priorities: the lower, the more important when voices run short.
constexpr int kBackgroundPriority = 0;
constexpr int kLoopPriority = 1;
constexpr int kOneShotPriority = 10;

}  // namespace

void VN_Audio_Manager::SetUpInstance() {
    // Added before the table is looked for, so a manager without a table still answers the SDK's
    // pause requests.
    engine::PublisherSdkOf(engine()).pauseGameMusic.AddListener(
        this, &VN_Audio_Manager::OnSdkPauseGameMusic);
    soundTimerDictionary.clear();
    // A table assigned beforehand wins; the resource is only the fallback.
    if (!audioDatas && !audioDataResource.empty()) {
        audioDatas = engine().resources().TryLoad<VN_Audio_AudioData>(audioDataResource);
    }
    // Leaving here also leaves the holder unmade, and without a holder AddChannel gives no
    // channel.
    if (!audioDatas) {
        return;
    }
    for (const SoundAudioClip& entry : audioDatas->soundAudioClips) {
        if (!soundTimerDictionary.emplace(entry.sound, entry).second) {
            engine::log::Error("AUDIO: [" + SoundName(entry.sound) +
                               "] is in the sound table twice; the first entry plays");
        }
    }
    holder = engine::Ref<engine::GameObject>(engine().CreateObject("SoundHolder", transform()));
}

void VN_Audio_Manager::OnDestroy() {
    // A duplicate never added itself, and removal matches this receiver only.
    engine::PublisherSdkOf(engine()).pauseGameMusic.RemoveListener(
        this, &VN_Audio_Manager::OnSdkPauseGameMusic);
}

// --- mute ---

void VN_Audio_Manager::SyncMuteWithRun() {
    // The flag is static and may still hold an earlier run's value, so a changed engine serial
    // makes it be read again. With no engine running it keeps its last value.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running || running->serial() == _muteRun) {
        return;
    }
    _muteRun = running->serial();
    isMute = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().isMute;
}

bool VN_Audio_Manager::IsMute() {
    SyncMuteWithRun();
    return isMute;
}

void VN_Audio_Manager::set_IsMute(bool value) {
    // Marks the run as read before the new value is stored, so a later IsMute does not load the
    // record over it.
    SyncMuteWithRun();
    isMute = value;
    // The whole record is fetched and one field changed, so the other settings are saved back as
    // they were.
    auto settings = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    settings.isMute = value;
    VN_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(settings);
    ApplyMute();
}

void VN_Audio_Manager::ApplyMute() {
    // Channels not made yet are skipped; they take the mute from AddChannel when they are made.
    for (const auto* channel : {&backgroundAudioSource, &oneShotAudioSource, &loopAudioSource}) {
        if (engine::AudioSource* source = channel->get()) {
            source->set_mute(isMute);
        }
    }
}

engine::AudioSource* VN_Audio_Manager::AddChannel(int priority, bool loop) {
    engine::GameObject* on = holder.get();
    if (!on) {
        return nullptr;
    }
    auto* source = on->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->set_priority(priority);
    source->set_loop(loop);
    source->set_mute(IsMute());
    return source;
}

// --- table ---

const SoundAudioClip* VN_Audio_Manager::GetAudioClip(Sound sound) const {
    auto found = soundTimerDictionary.find(sound);
    if (found == soundTimerDictionary.end()) {
        Debug::LogError("Sound " + SoundName(sound) + " not found!");
        return nullptr;
    }
    // Points into the map, so it holds only until a set-up clears the map.
    return &found->second;
}

std::shared_ptr<const engine::AudioClip> VN_Audio_Manager::GetClip(
    const SoundAudioClip& entry) const {
    if (entry.clips.empty()) {
        return nullptr;
    }
    // The pick relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
    int count = static_cast<int>(entry.clips.size());
    return entry.clips[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

// --- channels ---

void VN_Audio_Manager::PlaySound(Sound sound) {
    // None is no sound: only a background request reads it as the background.
    if (!audioDatas || sound == Sound::None) {
        return;
    }
    if (!oneShotAudioSource) {
        oneShotAudioSource = AddChannel(kOneShotPriority, false);
    }
    engine::AudioSource* source = oneShotAudioSource.get();
    const SoundAudioClip* entry = GetAudioClip(sound);
    if (!source || !entry || entry->clips.empty()) {
        return;
    }
    source->PlayOneShot(GetClip(*entry));
    // This sets the volume of the whole effects channel, which PlayCue shares, and it stays until
    // the next sound sets its own.
    source->set_volume(entry->volume);
    DebugHelper::Log("green", SoundName(sound) + " sound played!");
}

void VN_Audio_Manager::PlayCue(Cue cue) {
    if (!audioDatas) {
        return;
    }
    auto found = std::find_if(audioDatas->cueAudioClips.begin(), audioDatas->cueAudioClips.end(),
                              [cue](const CueAudioClips& e) { return e.cue == cue; });
    if (found == audioDatas->cueAudioClips.end() || found->clips.empty()) {
        return;
    }
    // Unscaled time keeps the gap the same however game time is scaled.
    float now = engine::Time::unscaledTime();
    auto last = _cuePlayedAt.find(cue);
    // A first play has no time on record and always passes. With a gap of 0.05 and a play at
    // 10.00, a request at 10.03 is dropped and one at 10.06 plays. A dropped request leaves the
    // recorded time alone, so a steady stream still gets through at intervals.
    if (last != _cuePlayedAt.end() && now - last->second < found->minInterval) {
        return;
    }
    _cuePlayedAt[cue] = now;
    if (!oneShotAudioSource) {
        oneShotAudioSource = AddChannel(kOneShotPriority, false);
    }
    if (engine::AudioSource* source = oneShotAudioSource.get()) {
        int count = static_cast<int>(found->clips.size());
        // The cue's volume multiplies the channel's: a cue at 0.5 after a sound at 0.8 is heard at
        // 0.4.
        source->PlayOneShot(found->clips[static_cast<std::size_t>(engine::Random::Range(0, count))],
                            found->volume);
        DebugHelper::Log("green", CueName(cue) + " cue played!");
    }
}

void VN_Audio_Manager::PlaySound(Sound sound, engine::Vec3 position) {
    if (sound == Sound::None) {
        return;
    }
    const SoundAudioClip* entry = GetAudioClip(sound);
    if (!entry || entry->clips.empty()) {
        return;
    }
    engine::GameObject* object = engine().CreateObject("Sound");
    object->transform()->set_position(position);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->set_clip(GetClip(*entry));
    source->set_volume(entry->volume);
    // Read once here, since ApplyMute reaches only the three channels and not this object's
    // source.
    source->set_mute(IsMute());
    // The map is shared, so an entry can be found while this manager has no table of its own; the
    // default distance then applies.
    source->maxDistance =
        audioDatas ? audioDatas->positionalMaxDistance : VN_Audio_AudioData().positionalMaxDistance;
    source->spatialBlend = 1;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->dopplerLevel = 0;
    source->Play();
    // The clip's length can be asked for because entries without clips were turned away above.
    engine().Destroy(object, source->clip()->length());
    DebugHelper::Log("green", SoundName(sound) + " sound played!");
}

void VN_Audio_Manager::PlaySoundLoop(Sound sound, bool startStop) {
    if (!loopAudioSource) {
        loopAudioSource = AddChannel(kLoopPriority, true);
    }
    engine::AudioSource* source = loopAudioSource.get();
    // None is settled before the look-up, which would log an error for a sound the table does not
    // list.
    if (source && sound == Sound::None) {
        if (!startStop) {
            source->Stop();  // no loop to start, but a stop still silences the one playing
        }
        return;
    }
    const SoundAudioClip* entry = GetAudioClip(sound);
    if (!source || !entry) {
        return;
    }
    source->set_clip(GetClip(*entry));
    source->set_volume(entry->volume);
    if (startStop) {
        source->Play();
        DebugHelper::Log("green", SoundName(sound) + " sound loop started!");
    } else {
        source->Stop();
        DebugHelper::Log("red", SoundName(sound) + " sound loop paused!");
    }
}

void VN_Audio_Manager::PlayBackgroundSound(Sound sound, bool startStop) {
    if (!backgroundAudioSource) {
        // The start volume is set only when the channel is made, and it is what the first
        // cross-fade falls from.
        backgroundAudioSource = AddChannel(kBackgroundPriority, true);
        if (backgroundAudioSource && audioDatas) {
            backgroundAudioSource->set_volume(audioDatas->backgroundStartVolume);
        }
    }
    if (sound == Sound::None) {
        sound = Sound::Background;
    }
    engine::AudioSource* source = backgroundAudioSource.get();
    const SoundAudioClip* entry = GetAudioClip(sound);
    if (!source) {
        return;
    }
    if (!startStop) {
        source->Pause();
        DebugHelper::Log("red", SoundName(sound) + " sound paused!");
        return;
    }
    // Until the second step of a fade starts, `backgroundSound` still names the old music, so this
    // compares with what is playing and not with what was last asked for.
    if (sound != backgroundSound && entry) {
        StartCrossFade(sound, *entry);
    }
    DebugHelper::Log("green", SoundName(sound) + " sound played!");
}

void VN_Audio_Manager::StartCrossFade(Sound sound, const SoundAudioClip& entry) {
    engine::AudioSource* source = backgroundAudioSource.get();
    auto& tweens = engine().Subsystem<engine::TweenManager>();
    auto volume = [source] { return source->volume(); };
    auto setVolume = [source](float value) { source->set_volume(value); };
    // With a step of 1 second, a start volume of 0.05 and an entry at 0.6, the volume goes from
    // 0.05 to 0 in the first second and from 0 to 0.6 in the next.
    float step = audioDatas->crossFadeStepSeconds;
    // Bound to the source, so neither step outlives it; not kept: a second change during
    // the first step runs beside this one.
    tweens.NewSequence()
        .Append(tweens.To(volume, setVolume, 0.0f, step, source).SetEase(engine::Ease::Linear))
        .Append(tweens.To(volume, setVolume, entry.volume, step, source)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([this, source, sound, entry] {
                        // The clip is swapped at silence and picked only now, not at the request.
                        // The entry was captured by value, so rebuilding the map during the fall
                        // does not affect it.
                        source->set_clip(GetClip(entry));
                        backgroundSound = sound;
                        source->Play();
                    }))
        .SetTarget(source);
}

// Works on the channels that exist and makes none. Positional sounds have their own objects and
// play on.
void VN_Audio_Manager::Reset() {
    if (engine::AudioSource* source = backgroundAudioSource.get()) {
        source->Pause();
    }
    if (engine::AudioSource* source = oneShotAudioSource.get()) {
        source->Stop();
    }
    if (engine::AudioSource* source = loopAudioSource.get()) {
        source->Stop();
    }
}

void VN_Audio_Manager::OnSdkPauseGameMusic(bool pauseMusic) {
    DebugHelper::Log("orange",
                     std::string("VN:Sdk: pause game music ") + (pauseMusic ? "true" : "false"));
    if (pauseMusic) {
        Reset();
    } else if (engine::AudioSource* source = backgroundAudioSource.get()) {
        // Plays the clip the channel already holds, with no cross-fade; if no background was ever
        // asked for, there is no channel and nothing happens.
        source->Play();
    }
}

}  // namespace Core
