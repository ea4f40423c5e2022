#pragma once
// A particle effect with its renderer (sorting order, materials). No particles are simulated: a
// system keeps time on the game clock. It plays from Play (or from being enabled, with
// playOnAwake) for its duration, for ever when looping, until Stop; disabling or deactivating it
// stops it. Play, Stop and Clear act on the systems below it too, unless withChildren is false.

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem final : public Renderer {
  public:
    float duration() const { return duration_; }
    void duration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void loop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool play) { playOnAwake_ = play; }

    // Starts from time 0, unless it is playing already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the particles shown; playing goes on. With nothing simulated there is nothing to remove.
    void Clear(bool withChildren = true);

    bool isPlaying() const;
    // Seconds since it started (within the duration when looping); 0 when it does not play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<ParticleSystem>& fields);

  private:
    template <class F>
    void ForEach(bool withChildren, F&& f);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool playing_ = false;
    double startTime_ = 0;  // game time
};

}  // namespace engine
