#pragma once
// The texts of the toasts showing now, top band first to last.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace testing_support {

inline std::vector<std::string> ShownToasts() {
    std::vector<std::string> shown;
    if (!UIManager::HasInstance()) return shown;
    engine::Transform* band = UIManager::GetInstance().GetBandCanvas(PageType::TextTips);
    if (!band) return shown;
    for (engine::Transform* child : band->children())
        if (child->gameObject().activeSelf())
            if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>(true))
                shown.push_back(text->text);
    return shown;
}

}  // namespace testing_support
