/*
 * Plays music on one audio source and each effect on a source borrowed from a pool. Starting
 * playback also starts a routine that waits for the source to fall silent: MusicWatch then moves
 * the rotation on, while SoundWatch returns the source. Effects in progress sit in
 * usedSoundAudioSourceList and idle sources in unusedSoundAudioSourceList; StopSound and
 * IsPlayingSound find an effect in the first by its cached clip. The flags isChangingBgm and
 * isPaused hold back the next track, and Awake takes the starting volumes from the saved settings.
 */
#include "core/SoundMgr.h"

#include <algorithm>
#include <cmath>

#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/SingletonRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"

SoundMgr* SoundMgr::Inst() {
    if (SoundMgr* instance = _instance.Get()) return instance;
    engine::GameObject* root = s_rootLookup ? s_rootLookup() : nullptr;
    if (!root || !root->Alive()) return nullptr;
    SoundMgr& added = root->AddComponent<SoundMgr>();
    // An inactive root wakes the component later; it is the manager already.
    if (!_instance) _instance = &added;
    Strake::Common::SingletonRegistry::Add(&SoundMgr::ForgetInstance);
    return &added;
}

void SoundMgr::SetRootObjectLookup(std::function<engine::GameObject*()> lookup) {
    s_rootLookup = std::move(lookup);
    Strake::Common::SingletonRegistry::Add(&SoundMgr::ForgetInstance);
}

void SoundMgr::ForgetInstance() {
    _instance.Reset();
    s_rootLookup = nullptr;
}

void SoundMgr::Awake() {
    if (!_instance) _instance = this;
    Strake::Common::SingletonRegistry::Add(&SoundMgr::ForgetInstance);
    musicAudioSource = &gameObject().AddComponent<engine::AudioSource>();
    const Setting& setting = PlayerMgr::GetInstance().GetData().setting;
    musicVolume = setting.musicVol;
    soundVolume = setting.soundVol;
}

// ---- music ------------------------------------------------------------------------------------

void SoundMgr::PlayBgMusic() {
    if (isChangingBgm || isPaused) return;
    // -1 means that no track has been chosen yet. Afterwards the index wraps: 2 gives (2 + 1) % 3
    // = 0, which plays "bgm01". It moves on even when PlayMusic then refuses because music is
    // switched off.
    bgIndex = bgIndex == -1 ? CSUtils::RandomInt(0, kTrackCount - 1) : (bgIndex + 1) % kTrackCount;
    PlayMusic("bgm0" + std::to_string(bgIndex + 1), false);
}

void SoundMgr::PlayMusic(const std::string& name, bool loop) {
    if (!PlayerMgr::GetInstance().IsMusicEnabled() || isChangingBgm) return;
    engine::AudioSource* source = musicAudioSource.Get();
    if (!source) return;
    auto clip = GetAudioClip(name);
    source->clip(clip);
    if (clip) clip->LoadAudioData();
    source->volume(musicVolume);
    source->loop(loop);
    source->Play();
    // The new id makes the watches of earlier tracks stale: when id 4 follows id 3 on the same
    // source, the watch holding 3 finds 4 and ends without touching the rotation.
    engine::Scheduler::Get().StartRoutine(MusicWatch(this, musicAudioSource, ++musicWatchId_),
                                          {.owner = &gameObject()});
}

// The references are taken by value because the routine outlives the call, and mgr is tested after
// each wait because the component may be destroyed meanwhile.
engine::Routine SoundMgr::MusicWatch(engine::Ref<SoundMgr> mgr, engine::Ref<engine::AudioSource> source,
                                     uint64_t watchId) {
    co_await engine::WaitUntil{[source] { return !source || !source->isPlaying(); }};
    // A track started meanwhile has its own watch.
    if (!mgr || mgr->musicWatchId_ != watchId) co_return;
    mgr->isChangingBgm = true;
    co_await engine::WaitSeconds{kTrackPause};
    if (!mgr) co_return;
    mgr->isChangingBgm = false;
    mgr->PlayBgMusic();
}

// To MusicWatch a stopped track looks like one that ran out, so the rotation tries the next track
// after the pause.
void SoundMgr::StopMusic() {
    if (engine::AudioSource* source = musicAudioSource.Get()) source->Stop();
}

void SoundMgr::Pause() {
    if (isPaused) return;
    isPaused = true;
    if (engine::AudioSource* source = musicAudioSource.Get()) source->Pause();
}

void SoundMgr::Resume() {
    if (!isPaused) return;
    isPaused = false;
    if (engine::AudioSource* source = musicAudioSource.Get()) source->UnPause();
}

// ---- effects ----------------------------------------------------------------------------------

engine::Ref<engine::AudioSource> SoundMgr::TakeSource() {
    // Sources destroyed while idle are dropped here, until a live one turns up or a new one is
    // added. No upper limit applies to the sources in use.
    while (!unusedSoundAudioSourceList.empty()) {
        engine::Ref<engine::AudioSource> idle = unusedSoundAudioSourceList.front();
        unusedSoundAudioSourceList.erase(unusedSoundAudioSourceList.begin());
        if (idle) return idle;
    }
    return engine::Ref<engine::AudioSource>(&gameObject().AddComponent<engine::AudioSource>());
}

void SoundMgr::PlaySound(const std::string& name, bool loop) {
    if (!PlayerMgr::GetInstance().IsSoundEnabled()) return;
    engine::Ref<engine::AudioSource> source = TakeSource();
    usedSoundAudioSourceList.push_back(source);
    auto clip = GetAudioClip(name);
    source->clip(clip);
    if (clip) clip->LoadAudioData();
    source->volume(soundVolume);
    source->loop(loop);
    source->Play();
    engine::Scheduler::Get().StartRoutine(SoundWatch(this, source), {.owner = &gameObject()});
}

void SoundMgr::PlaySound(SoundName name, bool loop) {
    PlaySound(engine::ToString(name), loop);
}

engine::Routine SoundMgr::SoundWatch(engine::Ref<SoundMgr> mgr, engine::Ref<engine::AudioSource> source) {
    co_await engine::WaitUntil{[source] { return !source || !source->isPlaying(); }};
    if (mgr) mgr->UsedToUnused(source);
}

void SoundMgr::UsedToUnused(const engine::Ref<engine::AudioSource>& source) {
    // A source already put back (stopped, then its watch woke) is not put back twice: it may be
    // idle or playing for a new caller by now.
    auto used = std::find(usedSoundAudioSourceList.begin(), usedSoundAudioSourceList.end(), source);
    if (used == usedSoundAudioSourceList.end()) return;
    usedSoundAudioSourceList.erase(used);
    engine::AudioSource* s = source.Get();
    if (!s) return;
    // With poolCount at 8, a source returning to 7 idle ones is kept and one returning to 8 is
    // destroyed.
    if (static_cast<int32_t>(unusedSoundAudioSourceList.size()) >= poolCount) {
        engine::Destroy(s);
        return;
    }
    unusedSoundAudioSourceList.push_back(source);
}

// Looks only among clips already requested: a name without an entry has not been played through
// PlaySound, so nothing is loaded to find out.
void SoundMgr::StopSound(const std::string& name) {
    const auto* known = bgMusicDict.Find(name);
    if (!known || !*known) return;
    for (const engine::Ref<engine::AudioSource>& source : usedSoundAudioSourceList) {
        if (!source || source->clip() != *known) continue;
        source->Pause();
        UsedToUnused(engine::Ref<engine::AudioSource>(source));  // a copy: the list changes
        // Leaving at once matters, since UsedToUnused has erased from the vector being iterated.
        return;
    }
}

void SoundMgr::StopSound(SoundName name) {
    StopSound(engine::ToString(name));
}

// Goes by the in-use list, so an effect that has just ended still counts until its watch returns
// the source.
bool SoundMgr::IsPlayingSound(const std::string& name) const {
    const auto* known = bgMusicDict.Find(name);
    if (!known || !*known) return false;
    return std::any_of(usedSoundAudioSourceList.begin(), usedSoundAudioSourceList.end(),
                       [&](const engine::Ref<engine::AudioSource>& s) { return s && s->clip() == *known; });
}

bool SoundMgr::IsPlayingSound(SoundName name) const {
    return IsPlayingSound(engine::ToString(name));
}

std::shared_ptr<const engine::AudioClip> SoundMgr::GetAudioClip(const std::string& name) {
    if (const auto* known = bgMusicDict.Find(name)) return *known;
    auto clip = engine::AudioSystem::Get().LoadClip(kClipFolder + name);
    // A failed load is stored too, so a missing clip is tried once and later requests get the
    // stored null.
    bgMusicDict.Set(name, clip);
    return clip;
}

// ---- volumes ----------------------------------------------------------------------------------

void SoundMgr::SetVolume(float volume) {
    // std::clamp would let NaN through, as its comparisons with NaN are false.
    if (std::isnan(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    musicVolume = volume;
    soundVolume = volume;
    if (engine::AudioSource* source = musicAudioSource.Get()) source->volume(volume);
    PlayerMgr::GetInstance().SetVolume(volume);
}

// Takes the value as given and leaves the saved settings alone, unlike SetVolume.
void SoundMgr::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    if (engine::AudioSource* source = musicAudioSource.Get()) source->volume(volume);
}

void SoundMgr::ChangeSoundVolume(float volume) {
    soundVolume = volume;
    for (const auto* list : {&unusedSoundAudioSourceList, &usedSoundAudioSourceList})
        for (const engine::Ref<engine::AudioSource>& source : *list)
            if (source) source->volume(volume);
}
