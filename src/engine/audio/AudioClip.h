#pragma once
// An audio clip: a name and a length in seconds. There is no sound data; a clip keeps time.
// Clips are listed per folder, in "<folder>/Clips" (assets/Audio/Clips.json):
//   { "clips": [ { "name": "button", "length": 0.25 } ] }
// and loaded by path ("Audio/button"), see AudioSystem::LoadClip.

#include <string>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string path, std::string name, float length)
        : path_(std::move(path)), name_(std::move(name)), length_(length) {}

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Nothing to load: always ready.
    bool LoadAudioData() const { return true; }

  private:
    std::string path_;
    std::string name_;
    float length_;
};

}  // namespace engine
