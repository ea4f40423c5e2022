#pragma once
// The desk line of the pharmacy, which hands out its counters as the ward hands out beds; only
// as many counters serve at once as pharmacy nurses are hired.

#include "patients/WardWaitCtrl.h"

class PharmacyWaitCtrl : public WardWaitCtrl {
  public:
    using WardWaitCtrl::WardWaitCtrl;

    // The first counters, one per hired pharmacy nurse.
    PointList DepartmentAllCureList() override;
    // As many free counters as the nurses can still serve.
    PointList CanUseCureList() override;

  protected:
    std::vector<SceneEventType> SpotKinds() const override { return {SceneEventType::BuyMedicine}; }

  private:
    static int32_t NurseCount();
};
