/*
 * Whether a system plays is worked out on demand: Play stores a flag and a start time, and
 * isPlaying and time compare that start with the game clock. A one-shot system that runs out keeps
 * its flag set, so the flag alone does not tell whether it plays, and Play can restart it without
 * a Stop.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.isPlaying()) return;
        p.playing_ = true;
        p.startTime_ = Time::GameTime();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool) {}

bool ParticleSystem::isPlaying() const {
    return playing_ && (loop_ || Time::GameTime() - startTime_ < duration_);
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0;
    const double t = Time::GameTime() - startTime_;
    // The duration test keeps fmod from dividing by zero. Looping with duration 5, 12 seconds
    // after the start gives 2.
    return static_cast<float>(loop_ && duration_ > 0 ? std::fmod(t, static_cast<double>(duration_)) : t);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    Renderer::Describe(fields);
    fields.Add("duration", &ParticleSystem::duration_)
        .Add("loop", &ParticleSystem::loop_)
        .Add("playOnAwake", &ParticleSystem::playOnAwake_);
}

}  // namespace engine
