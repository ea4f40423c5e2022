/*
 * A source with a half-second clip is driven through simulated time here, and two things are
 * checked: what the source reports about itself and which requests reached the null output. That
 * output records events, so the tests can compare requests, clip names and volumes without
 * listening to sound. Time moves only through StepSeconds in these tests, and expected positions
 * follow from the clip length and the seconds stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioRequest;
using engine::AudioSource;
using engine::log::Level;

// Counting the lines, rather than only finding one, is what lets a test show that a message was
// logged a single time.
size_t LinesWith(Level level, std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

class AudioSourceTest : public testing_support::EngineTest {
  protected:
    // The component types are registered before the first AudioSource is added. The game object
    // owns the source, and source_ merely points to it.
    AudioSourceTest() {
        engine::RegisterAudioComponents();
        source_ = &engine::GameObject::Create("speaker").AddComponent<AudioSource>();
        source_->clip(Clip("Test/Anim/beep"));  // 0.5 s
    }
    std::shared_ptr<const engine::AudioClip> Clip(std::string_view path) {
        return engine::AudioSystem::Get().LoadClip(path);
    }
    engine::NullAudioOutput& output() { return *engine::AudioSystem::Get().nullOutput(); }
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, ASourcePlaysForItsClipsLengthOnGameTime) {
    source_->volume(0.6f);
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    StepSeconds(0.4);
    EXPECT_TRUE(source_->isPlaying());
    // The tolerance allows for time advancing in whole frames, which need not land exactly on 0.4.
    EXPECT_NEAR(source_->time(), 0.4f, 0.02f);
    StepSeconds(0.15);
    EXPECT_FALSE(source_->isPlaying()) << "a clip of 0.5 s has ended";

    ASSERT_EQ(output().Played(), std::vector<std::string>{"beep"});
    EXPECT_FLOAT_EQ(output().events()[0].volume, 0.6f);

    // Game time: a stopped clock holds the clip.
    source_->Play();
    // With a time scale of 0 the two seconds stepped add nothing to the clip's position, although
    // they are four times its length.
    engine().time().timeScale = 0;
    StepSeconds(2.0);
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopPauseUnPauseAndStop) {
    source_->loop(true);
    source_->Play();
    StepSeconds(1.3);
    EXPECT_TRUE(source_->isPlaying()) << "a looping clip plays on";
    // After 1.3 s the clip has run twice, 1.0 s, and stands 0.3 s into the third round.
    EXPECT_NEAR(source_->time(), 0.3f, 0.02f);

    source_->loop(false);
    source_->time(0.1f);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    StepSeconds(3.0);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying()) << "pausing keeps the place";
    EXPECT_NEAR(source_->time(), 0.1f, 0.02f);
    // From 0.1 the position reaches 0.4, still inside the clip; the next 0.2 s would take it to
    // 0.6, past the end at 0.5.
    StepSeconds(0.3);
    EXPECT_TRUE(source_->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source_->isPlaying());

    source_->Play();
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    std::vector<AudioRequest> requests;
    for (const auto& e : output().events())
        requests.push_back(e.request);
    // Only explicit calls show up. The clip that ran out by itself before the second Play left no
    // Stop, and neither changing loop nor setting the time left an event.
    EXPECT_EQ(requests,
              (std::vector<AudioRequest>{AudioRequest::Play, AudioRequest::Pause, AudioRequest::UnPause,
                                         AudioRequest::Play, AudioRequest::Stop}));
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipForItsOwnLength) {
    source_->PlayOneShot(Clip("Test/Anim/song"), 0.5f);  // 2 s
    EXPECT_EQ(source_->clip()->name(), "beep") << "the source's clip is unchanged";
    // 1.5 s is well past the end of the half-second beep, so the source can still be playing only
    // because of the one-shot. The next step makes it 2.1 s, beyond the song's 2 s.
    StepSeconds(1.5);
    EXPECT_TRUE(source_->isPlaying());
    StepSeconds(0.6);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(output().events().back().request, AudioRequest::PlayOneShot);
    EXPECT_FLOAT_EQ(output().events().back().volume, 0.5f);
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
    EXPECT_EQ(Clip("Test/Anim/nosuchsound"), nullptr);
    // This second request for the same path must not log again, and the null it returns replaces
    // the beep set by the fixture.
    source_->clip(Clip("Test/Anim/nosuchsound"));
    ExpectError("audio clip 'Test/Anim/nosuchsound' not found");
    EXPECT_EQ(LinesWith(Level::Error, "audio clip 'Test/Anim/nosuchsound' not found"), 1u);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(output().events().empty());

    ExpectError("asset 'Test/Nowhere/Clips' not found");
    EXPECT_EQ(Clip("Test/Nowhere/beep"), nullptr) << "no clip list in that folder";
    EXPECT_EQ(Clip("Test/Nowhere/beep"), nullptr);
    ExpectError("audio clip 'Test/Nowhere/beep' not found");
    EXPECT_EQ(LinesWith(Level::Error, "audio clip 'Test/Nowhere/beep' not found"), 1u);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    source_->loop(true);
    source_->Play();
    source_->SetEnabled(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    source_->SetEnabled(true);
    // The component is enabled again here, so the inactive object alone has to keep Play from
    // starting.
    source_->gameObject().SetActive(false);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    // Of the three Play calls only the first, made while enabled and active, reached the output.
    EXPECT_EQ(output().Played().size(), 1u);
}

}  // namespace
