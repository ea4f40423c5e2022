#pragma once
// Every text shown below a root fits its box at the size it shows: no word split across lines and
// no line cut off. Failures name the context (a language), the label and its text.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace testing_support {

inline void ExpectShownTextsFit(engine::GameObject& root, const std::string& context) {
    for (engine::Text* label : root.GetComponentsInChildren<engine::Text>()) {
        if (!label->gameObject().activeInHierarchy() || label->text.empty()) continue;
        const engine::Rect box = engine::RectLayout::GetRect(*label->rectTransform());
        const engine::Text::Extent shown = label->Measure(label->shownFontSize(), true, box.width);
        SCOPED_TRACE(context + " " + label->gameObject().name() + " \"" + label->text + "\"");
        EXPECT_FALSE(shown.splitWord) << "a word split at size " << label->shownFontSize();
        EXPECT_LE(shown.height, box.height + 0.5f) << "lines cut at size " << label->shownFontSize();
    }
}

}  // namespace testing_support
