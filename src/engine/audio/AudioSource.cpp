/*
 * Keeps track of playback by time alone, on a clock per source that follows game time and stands
 * still while paused. Starting a sound notes its start or end on that clock; isPlaying and time
 * compare those moments with the clock's present reading. Play, pause and stop requests that take
 * effect go to the audio system's output as events.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Time.h"

namespace engine {

void AudioSource::clip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipPath_ = clip_ ? clip_->path() : std::string();
}

void AudioSource::volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

double AudioSource::Clock() const {
    // With base 3 and a resume at game time 10, the clock reads 5 at game time 12. A pause then
    // stores 5 as the base.
    return paused_ ? clockBase_ : clockBase_ + (Time::GameTime() - resumedAt_);
}

void AudioSource::Submit(AudioRequest request, const AudioClip* clip, float volume) const {
    AudioEvent event;
    event.request = request;
    event.clip = clip ? clip->name() : std::string();
    event.volume = volume;
    event.loop = loop_;
    event.mute = mute_;
    event.time = Time::GameTime();
    event.source = Ref<AudioSource>(const_cast<AudioSource*>(this));
    AudioSystem::Get().output().Submit(event);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip_) return;
    // Clock() depends on resumedAt_ and paused_, so the base is taken before either changes. The
    // clock runs on from its old reading, which keeps the ends of running one-shots valid.
    clockBase_ = Clock();
    resumedAt_ = Time::GameTime();
    paused_ = false;
    clipPlaying_ = true;
    clipStart_ = clockBase_;
    Submit(AudioRequest::Play, clip_.get(), volume_);
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    clockBase_ = Clock();
    paused_ = true;
    Submit(AudioRequest::Pause, clip_.get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    resumedAt_ = Time::GameTime();
    paused_ = false;
    Submit(AudioRequest::UnPause, clip_.get(), volume_);
}

void AudioSource::Stop() {
    // isPlaying is false during a pause, so paused_ is asked as well; otherwise stopping a paused
    // source would send no event.
    const bool wasPlaying = isPlaying() || paused_;
    clipPlaying_ = false;
    oneShotEnds_.clear();
    paused_ = false;
    if (wasPlaying) Submit(AudioRequest::Stop, clip_.get(), volume_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    // The clip and the one-shots share one clock, so this resumes a paused clip too.
    if (paused_) UnPause();
    const double now = Clock();
    std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
    oneShotEnds_.push_back(now + clip->length());
    Submit(AudioRequest::PlayOneShot, clip.get(), volume_ * volumeScale);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Clock();
    if (clipPlaying_ && clip_ && (loop_ || now - clipStart_ < clip_->length())) return true;
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end > now; });
}

float AudioSource::time() const {
    if (!clipPlaying_ || !clip_) return 0;
    const double length = clip_->length();
    const double t = Clock() - clipStart_;
    // A clip of length zero would make fmod return NaN.
    if (length <= 0) return 0;
    return static_cast<float>(loop_ ? std::fmod(t, length) : std::min(t, length));
}

void AudioSource::time(float seconds) {
    if (!clip_) return;
    // At clock 20, a seek to 3 moves the start to 17, so time() reads 3.
    clipStart_ = Clock() - std::clamp<double>(seconds, 0, clip_->length());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clipPath_)
        .Add("volume", &AudioSource::volume_)
        .Add("loop", &AudioSource::loop_)
        .Add("mute", &AudioSource::mute_)
        .OnDeserialized([](AudioSource& s) {
            s.volume(s.volume_);
            const std::string path = s.clipPath_;
            if (!path.empty()) s.clip(AudioSystem::Get().LoadClip(path));
            s.clipPath_ = path;  // kept when the clip is missing, so that copies name it too
        });
}

}  // namespace engine
