#pragma once
// A cell of the hospital list: one hospital (its name, description, picture and state) or, past
// the last hospital, the closing bottom entry.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"

class MapItem final : public ItemCell {
  public:
    void Init(engine::GameObject& object) override;
    void updateItem(int32_t index) override;
    void SetItem(int32_t index);
    // Shows the bottom object alone (true) or everything but it (false).
    void SetMapBottomShow(bool show);
    void GotoClick(const std::string& buttonName);

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> gotoBtn;
    engine::Ref<engine::Button> canUnLockBtn;
    engine::Ref<engine::Button> lockBtn;
    engine::Ref<engine::GameObject> unlockObj;
    engine::Ref<engine::GameObject> offlinemoneyObj;
    engine::Ref<engine::GameObject> nowObj;
    engine::Ref<engine::GameObject> mapBottomObj;
    int32_t hospitalID = 0;
};
