#pragma once
// Registers the audio components with the component registry, so that templates carry them:
// "AudioSource" (fields "clip", "volume", "loop", "mute").

namespace engine {

void RegisterAudioComponents();

}  // namespace engine
