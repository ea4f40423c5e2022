#pragma once
// Plays the background music and the sound effects, from a component on the persistent root
// object. Music rotates through "bgm01" .. "bgm03" with a 3 s pause between tracks; effects play
// on a pool of audio sources that grows on demand and keeps at most 8 idle ones. The sound and
// music switches of the settings are tested each time something would play.
//
//   if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::button, false);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SoundName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}

class SoundMgr final : public engine::Component {
  public:
    static constexpr const char* kClipFolder = "Audio/";
    static constexpr double kTrackPause = 3.0;  // seconds between two music tracks
    static constexpr int32_t kTrackCount = 3;

    // The manager; made on the root object when there is none yet. None without a root object.
    static SoundMgr* Inst();
    // How Inst finds the root object; the root installs it when it is created.
    static void SetRootObjectLookup(std::function<engine::GameObject*()> lookup);

    void Awake() override;

    // The next track of the rotation (the first one at random).
    void PlayBgMusic();
    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    void Pause();
    void Resume();

    void PlaySound(const std::string& name, bool loop);
    void PlaySound(SoundName name, bool loop);
    // Stops the first playing source of the clip; others playing it go on.
    void StopSound(const std::string& name);
    void StopSound(SoundName name);
    bool IsPlayingSound(const std::string& name) const;
    bool IsPlayingSound(SoundName name) const;

    // The clip "Audio/<name>", loaded on the first request and kept (none when missing).
    std::shared_ptr<const engine::AudioClip> GetAudioClip(const std::string& name);

    // Both volumes (clamped to 0..1), the music at once and the saved settings; effects already
    // playing keep theirs.
    void SetVolume(float volume);
    float GetVolume() const { return musicVolume; }
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);

    engine::Ref<engine::AudioSource> musicAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> unusedSoundAudioSourceList;
    std::vector<engine::Ref<engine::AudioSource>> usedSoundAudioSourceList;  // in the order taken
    engine::Dictionary<std::string, std::shared_ptr<const engine::AudioClip>> bgMusicDict;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    int32_t poolCount = 8;  // idle effect sources kept at most
    int32_t bgIndex = -1;
    bool isChangingBgm = false;
    bool isPaused = false;

  private:
    engine::Ref<engine::AudioSource> TakeSource();
    // Puts a finished or stopped source back: kept idle, or destroyed when enough are idle.
    void UsedToUnused(const engine::Ref<engine::AudioSource>& source);
    // Waits until the source no longer plays, then runs the rotation's pause and the next track.
    static engine::Routine MusicWatch(engine::Ref<SoundMgr> mgr, engine::Ref<engine::AudioSource> source,
                                      uint64_t watchId);
    // Waits until the source no longer plays (or is gone), then puts it back.
    static engine::Routine SoundWatch(engine::Ref<SoundMgr> mgr, engine::Ref<engine::AudioSource> source);
    static void ForgetInstance();

    // Only the watch of the latest track moves the rotation on.
    uint64_t musicWatchId_ = 0;

    static inline engine::Ref<SoundMgr> _instance;
    static inline std::function<engine::GameObject*()> s_rootLookup;
};
