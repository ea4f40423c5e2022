#pragma once
// A row of the reward bubble: the reward item's picture, its name and "x" with the amount.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"

class BubbleItemCell final : public ItemCell {
  public:
    void Init(engine::GameObject& object) override;
    // Draws the reward at this index of the box the missions page's bubble shows.
    void updateItem(int32_t index) override;
    // Draws the reward at this cell's index of box `id`; a missing reward leaves the cell as it was.
    void InitWithBoxId(const std::string& id);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_count;
};
