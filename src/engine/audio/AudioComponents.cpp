/*
 * Makes AudioSource known to the component registry, with the fields its Describe lists.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentTypes::Register<AudioSource>("AudioSource", &AudioSource::Describe);
}

}  // namespace engine
