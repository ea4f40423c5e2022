#pragma once
// What an idle sweeper does next: sweep while litter lies about or its broom is still in hand,
// rest when tired and the lounge has room, else a break (or a floor to wipe) drawn at random.

#include <cstdint>

#include "characters/StateBase.h"

class RealCleanerAI;

class RealCleaner_ThinkState : public StateBase {
  public:
    // The upper ends of the bands of one draw in 0..100; the rest is the water dispenser.
    static constexpr int32_t CokeBand = 11;
    static constexpr int32_t ChatBand = 23;
    static constexpr int32_t ToiletBand = 35;
    static constexpr int32_t WashBand = 47;
    static constexpr int32_t WipeBand = 59;
    static constexpr int32_t EatBand = 71;
    static constexpr int32_t ScoldedBand = 83;

    explicit RealCleaner_ThinkState(RealCleanerAI& ai) : realCleanerAi(&ai) {}

    void Enter() override;
    // Acts on one draw; false when the draw names a break that cannot be taken now.
    bool ChooseBreak(int32_t number);

  private:
    RealCleanerAI* realCleanerAi;
};
