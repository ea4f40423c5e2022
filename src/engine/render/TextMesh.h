#pragma once
// A text drawn in the scene (the captions of lock markers).

#include <cstdint>
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class TextMesh final : public Component {
  public:
    const std::string& text() const { return text_; }
    void text(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void color(Color color) { color_ = color; }
    // World units per character height.
    float characterSize() const { return characterSize_; }
    void characterSize(float size) { characterSize_ = size; }
    // 0: the font's own size.
    int32_t fontSize() const { return fontSize_; }
    void fontSize(int32_t size) { fontSize_ = size; }

    static void Describe(Fields<TextMesh>& fields) {
        fields.Add("text", &TextMesh::text_)
            .Add("color", &TextMesh::color_)
            .Add("characterSize", &TextMesh::characterSize_)
            .Add("fontSize", &TextMesh::fontSize_);
    }

  private:
    std::string text_;
    Color color_;
    float characterSize_ = 1;
    int32_t fontSize_ = 0;
};

}  // namespace engine
