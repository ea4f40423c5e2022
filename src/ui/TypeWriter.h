#pragma once
// Types a text into the label of its object, character by character on the unscaled clock.
// On a rich-text label colour elements stay whole while typing: the typed part carries the
// element's opening tag and is closed with "</color>" while it ends inside one. The end is
// reported once, through onFinished and the caller's callback.
//
// Characters are UTF-8 code points; indices below count code points.

#include <cstdint>
#include <functional>
#include <map>
// GCC 12 reports a false maybe-uninitialized inside <regex> in sanitizer builds; clang knows no
// such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Text.h"

class TypeWriter final : public engine::Component {
  public:
    // Where a character of the stripped text stands in the text as given.
    struct cont {
        int32_t realIdx = 0;
        bool bCont = false;  // inside a colour element
        std::string endStr = "</color>";
    };

    static void RegisterComponentType();

    // Completes a text still being typed (with its own callback), then types this one from the
    // next frame.
    void StartTyper(const std::string& text, std::function<void()> callback = {});
    void StopTyper();
    // Shows the whole text and raises onFinished; nothing when no typing is under way.
    void Finish();
    bool isActive() const { return m_active; }
    bool IsComplete() const { return isComplete; }

    static int32_t HexToDecimal(char c);
    // The text without its colour elements' tags; fills realPosList. Unchanged (and the list
    // empty) when it holds no element.
    std::string ReplaceCharInTag(const std::string& text);
    const std::map<int32_t, cont>& RealPosList() const { return realPosList; }

    void Awake() override;
    void Update() override;

    std::string_view TypeName() const override { return "TypeWriter"; }

    int32_t charsPerSecond = 20;
    engine::Listeners<> onFinished;

  private:
    void Prepare();
    void ParseSymbol();
    void ShowTyped();
    void OnFinished();

    std::string val;
    std::function<void()> m_cb;
    engine::Ref<engine::Text> m_label;
    std::string m_fullText;
    int32_t m_currentOffset = 0;
    float m_nextChar = 0;
    bool m_reset = false;
    bool m_active = false;
    bool isComplete = true;
    std::regex tagPattern{"<[^>]*>[^<]*</[^>]*>"};
    std::regex contPattern{">.*<"};
    std::map<int32_t, cont> realPosList;

    // Byte offsets of the code points of m_fullText and val, with the end appended.
    std::vector<size_t> fullStarts_;
    std::vector<size_t> valStarts_;
};
