/*
 * Gives the audio requests their text names and lists the clips started on the null output, read
 * from the limited history it keeps.
 */
#include "engine/audio/AudioOutput.h"

namespace engine {

const EnumTable<AudioRequest>& EnumNames(AudioRequest) {
    static const EnumTable<AudioRequest> table("AudioRequest", {{AudioRequest::Play, "Play"},
                                                                {AudioRequest::PlayOneShot, "PlayOneShot"},
                                                                {AudioRequest::Pause, "Pause"},
                                                                {AudioRequest::UnPause, "UnPause"},
                                                                {AudioRequest::Stop, "Stop"}});
    return table;
}

std::vector<std::string> NullAudioOutput::Played() const {
    std::vector<std::string> out;
    // Pauses, resumes and stops are passed over. A clip started twice appears twice, since nothing
    // removes duplicates.
    for (const AudioEvent& e : events_)
        if (e.request == AudioRequest::Play || e.request == AudioRequest::PlayOneShot) out.push_back(e.clip);
    return out;
}

}  // namespace engine
