#pragma once
// Where audio sources send what they play. The null output plays nothing and records the latest
// requests (tests and headless runs read them); a window backend may play sounds instead.

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/History.h"
#include "engine/base/Ref.h"

namespace engine {

class AudioSource;

enum class AudioRequest { Play, PlayOneShot, Pause, UnPause, Stop };
const EnumTable<AudioRequest>& EnumNames(AudioRequest);

struct AudioEvent {
    AudioRequest request = AudioRequest::Play;
    std::string clip;  // empty for a source without a clip
    float volume = 1;
    bool loop = false;
    bool mute = false;
    double time = 0;  // game time
    Ref<AudioSource> source;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Submit(const AudioEvent& event) = 0;
};

class NullAudioOutput final : public AudioOutput {
  public:
    // Requests kept; a long run keeps the latest.
    static constexpr size_t kMaxEvents = 1000;

    void Submit(const AudioEvent& event) override { events_.push_back(event); }

    // The latest requests, oldest first.
    const History<AudioEvent>& events() const { return events_; }
    // The clips of every Play and PlayOneShot kept, in order.
    std::vector<std::string> Played() const;
    void Clear() { events_.clear(); }

  private:
    History<AudioEvent> events_{kMaxEvents};
};

}  // namespace engine
