/*
 * Changes only clip, tool test and prop; the inherited methods run the visit.
 */
#pragma once
// The worker saws.

#include "incidents/Worker_CigarState.h"

class Worker_ChainsawState : public Worker_CigarState {
  public:
    using Worker_CigarState::Worker_CigarState;

  protected:
    void PlayerAni() override;
    bool IsHave() const override;
    void ShowTool() override;
};
