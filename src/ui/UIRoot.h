#pragma once
// The interface root: one canvas object per page band, named after the band, and the "Locking"
// blocker that swallows touches while it is active. Loaded from the template "UIRoot".

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class UIRoot final : public engine::Component {
  public:
    static constexpr std::string_view Path = "UIRoot";

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "UIRoot"; }

    void Awake() override;
    // Gives every band object a canvas with override sorting at its band's order, on layer "UI".
    void UpdateSorttingOrders();
    void SetLocking(bool locking);
    bool IsLocking() const;
};
