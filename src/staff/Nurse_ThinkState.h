#pragma once
// What an idle member of staff does next: back to its post when someone waits there, to the
// lounge when tired and the lounge has room, else one of its breaks drawn at random. It sets no
// timer: every break ends by thinking again.

#include <cstdint>

#include "characters/StateBase.h"

class NurseAI;

class Nurse_ThinkState : public StateBase {
  public:
    // The upper ends of the break bands of one draw in 0..100; the rest is the water dispenser.
    static constexpr int32_t CokeBand = 15;
    static constexpr int32_t ChatBand = 31;
    static constexpr int32_t ToiletBand = 47;
    static constexpr int32_t WashBand = 63;
    static constexpr int32_t ScoldedBand = 79;

    explicit Nurse_ThinkState(NurseAI& ai) : nurseAi(&ai) {}

    void Enter() override;
    virtual void EnterThink();
    // Tired enough for the lounge while idle, and the lounge has room.
    virtual bool IsCanRest() const;
    virtual void ChangeMoving();
    virtual void ChangeCoke();
    virtual void ChangeChat();
    virtual void ChangeWash();
    virtual void ChangeToilet();
    virtual void ChangeDrinking();

    // Acts on one draw; false when the draw falls in the scolding band and nobody can be scolded.
    bool ChooseBreak(int32_t number);

  protected:
    NurseAI* nurseAi;
};
