#pragma once
// The selection marker of the furniture level-up page over the selected piece in the scene.

#include "core/Singleton.h"

class FurnitureItemLevelUPTipMgr : public Strake::Common::Singleton<FurnitureItemLevelUPTipMgr> {
  public:
    void Init() override {}

    // neutral until built
    void SetFurnitureItemPos(float, float, float) {}
    void Hide() {}
};
