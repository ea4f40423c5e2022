#pragma once
// A source of sound on an object. It plays its clip (looping or once) and one-shot clips on its
// own clock, which runs on game time except while paused, and tells the audio output what it
// plays. isPlaying holds for the clip's length (for ever when looping) and for every one-shot's
// length. A source that is disabled or deactivated stops; a disabled source does not start.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

class AudioSource final : public Component {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void volume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void loop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void mute(bool mute) { mute_ = mute; }

    // Starts the clip from its beginning (also when paused). Without a clip nothing plays.
    void Play();
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot.
    void Stop();
    // Plays a clip once beside the source's own clip, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    bool isPlaying() const;
    // Seconds into the clip (0 when it does not play).
    float time() const;
    void time(float seconds);

    void OnDisable() override;

    static void Describe(Fields<AudioSource>& fields);

  private:
    double Clock() const;
    void Submit(AudioRequest request, const AudioClip* clip, float volume) const;

    std::string clipPath_;  // the serialized field
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    std::shared_ptr<const AudioClip> clip_;

    // The source's clock: game time while not paused.
    double clockBase_ = 0;
    double resumedAt_ = 0;
    bool paused_ = false;
    bool clipPlaying_ = false;
    double clipStart_ = 0;             // on the source's clock
    std::vector<double> oneShotEnds_;  // on the source's clock
};

}  // namespace engine
