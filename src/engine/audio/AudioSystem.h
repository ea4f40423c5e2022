#pragma once
// The audio of the engine: clips loaded by path and the output sources play to (the null output
// unless a backend installs another).

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Engine.h"

namespace engine {

class AudioSystem final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Audio; }
    static AudioSystem& Get() { return Engine::Current().Service<AudioSystem>(); }

    AudioSystem() : output_(std::make_unique<NullAudioOutput>()) {}

    // "Audio/button" is the entry "button" of the list "Audio/Clips". None when missing, logged
    // once per path.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    AudioOutput& output() { return *output_; }
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // The null output while it is the one in use, else nullptr.
    NullAudioOutput* nullOutput() { return dynamic_cast<NullAudioOutput*>(output_.get()); }

  private:
    Dictionary<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
