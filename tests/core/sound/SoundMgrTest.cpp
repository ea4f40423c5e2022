/*
 * Checks the sound manager against a null audio output, so a test reads back which clips were
 * started and in what order. The fixture loads the player's settings, builds a persistent root
 * object and gives the manager a lookup for it; volumes and the music and sound switches come from
 * those settings. Tests then play or stop clips, step the engine's time and compare the manager's
 * busy and idle lists with the AudioSource components on the root. Effect sources move between
 * those two lists, while music keeps a source of its own and rotates through three tracks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::AudioRequest;
using engine::AudioSource;
using engine::GameObject;

// A persistent root object for the manager to attach to, and the audio output's record.
class SoundMgrTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlayerMgr::GetInstance().InitOrLoadData();
        GameObject& root = GameObject::Create("GameRoot");
        engine::DontDestroyOnLoad(root);
        root_ = &root;
        // The lookup captures the fixture and reads root_ at each call, so it follows the
        // reference and not a pointer copied here.
        SoundMgr::SetRootObjectLookup([this] { return root_.Get(); });
    }

    // Dereferences Inst() without a check, so it needs a lookup that yields a root. The test that
    // removes the root calls Inst() itself.
    SoundMgr& sound() { return *SoundMgr::Inst(); }
    Setting& settings() { return PlayerMgr::GetInstance().GetData().setting; }
    engine::NullAudioOutput& output() { return *engine::AudioSystem::Get().nullOutput(); }
    // The clips started so far, in order, and when.
    std::vector<std::string> Played() { return output().Played(); }
    // Counts the music source too, so with n effect sources alive the result is n + 1.
    size_t SourcesOnRoot() { return root_->GetComponents<AudioSource>().size(); }
    size_t Idle() { return sound().unusedSoundAudioSourceList.size(); }
    size_t Busy() { return sound().usedSoundAudioSourceList.size(); }

    engine::Ref<GameObject> root_;
};

TEST_F(SoundMgrTest, TheManagerLivesOnTheRootObject) {
    SoundMgr* first = SoundMgr::Inst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), root_.Get());
    EXPECT_EQ(SoundMgr::Inst(), first);
    EXPECT_EQ(root_->GetComponents<SoundMgr>().size(), 1u);
    EXPECT_NE(first->musicAudioSource, nullptr);

    // The lookup is replaced before the manager is destroyed, so the next Inst() has to search for
    // a root and gets none.
    SoundMgr::SetRootObjectLookup([] { return static_cast<GameObject*>(nullptr); });
    engine::Destroy(first);
    EXPECT_EQ(SoundMgr::Inst(), nullptr) << "no root object, no manager";
}

TEST_F(SoundMgrTest, VolumesComeFromTheSettingsAndAreClamped) {
    settings().musicVol = 0.4f;
    settings().soundVol = 0.3f;
    EXPECT_FLOAT_EQ(sound().musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(sound().soundVolume, 0.3f);

    // One call sets the effect volume, the music source and both stored settings: 1.5 ends as 1.0
    // in all of them, and -2 below ends as 0.
    sound().SetVolume(1.5f);
    EXPECT_FLOAT_EQ(sound().GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound().soundVolume, 1.0f);
    EXPECT_FLOAT_EQ(sound().musicAudioSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(settings().musicVol, 1.0f);
    EXPECT_FLOAT_EQ(settings().soundVol, 1.0f);
    sound().SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(settings().soundVol, 0.0f);
}

TEST_F(SoundMgrTest, TheSoundSwitchIsTestedAtEveryEffect) {
    settings().isPlaySound = false;
    sound().PlaySound(SoundName::button, false);
    EXPECT_EQ(SourcesOnRoot(), 1u) << "only the music source: no effect source was taken";
    EXPECT_TRUE(Played().empty());

    // The switch is flipped with the same manager alive, so a value remembered from the first call
    // would fail here.
    settings().isPlaySound = true;
    sound().PlaySound(SoundName::button, false);
    EXPECT_EQ(Played(), std::vector<std::string>{"button"});
    EXPECT_TRUE(sound().IsPlayingSound(SoundName::button));
    EXPECT_FALSE(sound().IsPlayingSound(SoundName::win)) << "a clip never played";
}

TEST_F(SoundMgrTest, TenEffectsAtOnceLeaveEightIdleSources) {
    for (int i = 0; i < 10; ++i)
        sound().PlaySound(SoundName::button, false);
    // Ten busy sources and the music source make 11. Once the clips have ended, 8 sources stay
    // idle, which with the music source makes 9.
    EXPECT_EQ(Busy(), 10u);
    EXPECT_EQ(SourcesOnRoot(), 11u);
    StepSeconds(0.3);
    EXPECT_EQ(Busy(), 0u);
    EXPECT_EQ(Idle(), 8u);
    EXPECT_EQ(SourcesOnRoot(), 9u) << "two surplus sources were destroyed";

    sound().PlaySound(SoundName::burp, false);
    EXPECT_EQ(SourcesOnRoot(), 9u) << "an idle source is reused";
    EXPECT_EQ(Idle(), 7u);
}

TEST_F(SoundMgrTest, StopSoundStopsOnlyTheFirstSourceOfTheClip) {
    sound().PlaySound(SoundName::eat, true);
    sound().PlaySound(SoundName::eat, true);
    // Both references are taken before StopSound, which removes the first source from the busy
    // list and so shifts the indices.
    const engine::Ref<AudioSource> first = sound().usedSoundAudioSourceList[0];
    const engine::Ref<AudioSource> second = sound().usedSoundAudioSourceList[1];
    StepSeconds(5);
    EXPECT_EQ(Busy(), 2u) << "looped effects play on";

    sound().StopSound(SoundName::eat);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(sound().IsPlayingSound("eat"));
    EXPECT_EQ(Busy(), 1u);
    EXPECT_EQ(Idle(), 1u);
    sound().StopSound("toliet_flush");  // never loaded: nothing
    EXPECT_EQ(Busy(), 1u);
}

TEST_F(SoundMgrTest, AMissingClipReturnsItsSourceAtOnce) {
    ExpectError("audio clip 'Audio/no_such_clip' not found");
    sound().PlaySound("no_such_clip", false);
    EXPECT_EQ(Busy(), 0u);
    EXPECT_EQ(Idle(), 1u);
    // The key is asserted first, so that the null below means a stored miss and not an absent
    // entry.
    ASSERT_TRUE(sound().bgMusicDict.ContainsKey("no_such_clip"));
    EXPECT_EQ(sound().bgMusicDict["no_such_clip"], nullptr) << "cached as none";
    EXPECT_FALSE(sound().IsPlayingSound("no_such_clip"));
}

// A source stopped and taken again at once still has the watch of its first effect. When that
// effect's watch and the new one both wake, the source must be put back once, not destroyed
// while it sits among the idle ones.
TEST_F(SoundMgrTest, AStoppedSourceTakenAgainIsPutBackOnce) {
    sound().PlaySound(SoundName::eat, true);
    const engine::Ref<AudioSource> reused = sound().usedSoundAudioSourceList[0];
    sound().StopSound(SoundName::eat);
    sound().PlaySound(SoundName::toliet_flush, false);  // 2.5 s, on the same source
    EXPECT_EQ(sound().usedSoundAudioSourceList[0], reused);
    // These seven end within 0.5 s and bring the idle list to 7, while the reused source still
    // plays its 2.5 s clip. It then becomes the eighth and fills the list to its limit, so putting
    // it back a second time would count it as surplus.
    for (int i = 0; i < 7; ++i)
        sound().PlaySound(SoundName::button, false);
    StepSeconds(0.5);
    EXPECT_EQ(Idle(), 7u);

    StepSeconds(2.5);
    ASSERT_EQ(Idle(), 8u);
    EXPECT_NE(reused, nullptr) << "the source put back is not destroyed by the stale watch";
    for (const auto& idle : sound().unusedSoundAudioSourceList)
        EXPECT_NE(idle, nullptr);
}

TEST_F(SoundMgrTest, MusicRotatesThroughTheThreeTracksWithAPause) {
    sound().PlayBgMusic();
    const int32_t first = sound().bgIndex;
    ASSERT_GE(first, 0);
    ASSERT_LE(first, 2);
    // Maps a running index to a clip name, wrapping after three: 2 gives bgm03, 3 gives bgm01
    // again.
    const auto track = [](int32_t index) { return "bgm0" + std::to_string(index % 3 + 1); };
    EXPECT_EQ(Played(), std::vector<std::string>{track(first)});
    EXPECT_FALSE(sound().musicAudioSource->loop());

    sound().StopMusic();  // a stopped track also leads to the next one
    // 2.9 s and then 0.2 s more fall on either side of the pause: at 2.9 s the change is still
    // pending, at 3.1 s the next track has started.
    StepSeconds(2.9);
    EXPECT_TRUE(sound().isChangingBgm);
    EXPECT_EQ(Played().size(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(Played(), (std::vector<std::string>{track(first), track(first + 1)}));

    // Whole tracks end on their own; the longest is 104 s.
    StepSeconds(2 * (104 + 3.1));
    const std::vector<std::string> played = Played();
    // The step covers two rounds of the longest track, 2 * 107.1 = 214.2 s. Shorter tracks may let
    // a further one start, so the size is a lower bound.
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(played[2], track(first + 2));
    EXPECT_EQ(played[3], track(first + 3));
}

TEST_F(SoundMgrTest, WithMusicOffTheRotationAdvancesButPlaysNothing) {
    settings().isPlayMusic = false;
    sound().PlayBgMusic();
    const int32_t first = sound().bgIndex;
    sound().PlayBgMusic();
    EXPECT_EQ(sound().bgIndex, (first + 1) % 3);
    EXPECT_TRUE(Played().empty());
    StepSeconds(4);
    EXPECT_TRUE(Played().empty()) << "nothing played, so nothing follows";
}

// A track started while another plays leaves one rotation, not two racing ones.
TEST_F(SoundMgrTest, ATrackStartedOverAnotherKeepsOneRotation) {
    sound().PlayBgMusic();
    const int32_t first = sound().bgIndex;
    StepSeconds(1);
    sound().PlayMusic("bgm01", false);
    // Clears the record so that the comparison sees just what follows bgm01. A second rotation
    // would add another entry.
    output().Clear();
    StepSeconds(96 + 3.1);  // bgm01 ends and the pause passes
    // PlayMusic leaves the rotation index alone: with first = 0 the next track is bgm02, counted
    // from the track that was replaced.
    EXPECT_EQ(Played(), std::vector<std::string>{"bgm0" + std::to_string((first + 1) % 3 + 1)});
}

}  // namespace
