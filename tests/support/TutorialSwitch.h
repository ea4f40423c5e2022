#pragma once
// The tutorial switch of a test (GameDefine::Current().EnableGuideStep).

namespace testing_support {

// Tutorials are off while it lives, unless the test turns them on: a new game then plays the hospital
// without waiting at the welcome. The switch is put back as it was when the guard goes. A fixture
// that starts the managers afresh in the middle of a test applies it again.
class TutorialSwitch {
  public:
    explicit TutorialSwitch(bool on = false);
    ~TutorialSwitch();
    TutorialSwitch(const TutorialSwitch&) = delete;
    TutorialSwitch& operator=(const TutorialSwitch&) = delete;

    void Set(bool on) {
        on_ = on;
        Apply();
    }
    void Apply() const;
    bool On() const { return on_; }

  private:
    bool on_;
    bool before_;
};

}  // namespace testing_support
