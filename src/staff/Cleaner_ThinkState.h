#pragma once
// What an idle handyman does next: repair a broken device that has room for him (or take back
// the wrench he holds), then catch a free ghost, then rest when tired, else a break drawn at random.

#include <cstdint>

#include "staff/Nurse_ThinkState.h"

class CleanerAI;

class Cleaner_ThinkState : public Nurse_ThinkState {
  public:
    // The upper ends of the break bands of one draw in 0..100; the rest is the water dispenser.
    static constexpr int32_t CleanerCokeBand = 13;
    static constexpr int32_t CleanerChatBand = 27;
    static constexpr int32_t CleanerToiletBand = 41;
    static constexpr int32_t CleanerWashBand = 55;
    static constexpr int32_t CleanerEatBand = 69;
    static constexpr int32_t CleanerScoldedBand = 83;

    explicit Cleaner_ThinkState(CleanerAI& ai);

    void EnterThink() override;
    // Some broken device takes this handyman: fewer than 3 listed, or he is listed already.
    bool GoToFix() const;
    // Acts on one draw; false when the band's place is closed and the draw must be made again.
    bool ChooseCleanerBreak(int32_t number);

  private:
    CleanerAI* cleanerAi;
};
