#pragma once
// Types a text into the label of its object, character by character on the unscaled clock.
// On a rich-text label markup elements stay whole while typing: the typed part carries the open
// elements' tags and is closed with their closing tags ("</color>") while it ends inside them.
// The line is scanned once when typing starts; a frame only moves the cut, and only when a new
// character is due. The end is
// reported once, through onFinished and the caller's callback.
//
// Characters are UTF-8 code points; indices below count code points.

#include <cstdint>
#include <functional>
#include <map>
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

    // Where the typed text ends after a visible character: its byte end in the text, and the
    // closing tags of the elements still open there (an index into the line's closing runs).
    struct Cut {
        uint32_t end = 0;
        uint32_t close = 0;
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
    // The text without its markup tags; fills realPosList. Unchanged (and the list empty) when it
    // holds no tag.
    std::string ReplaceCharInTag(const std::string& text);
    const std::map<int32_t, cont>& RealPosList() const { return realPosList; }

    void Awake() override;
    void Update() override;

    std::string_view TypeName() const override { return "TypeWriter"; }

    int32_t charsPerSecond = 20;
    engine::Listeners<> onFinished;

  private:
    void Prepare();
    void ShowTyped();
    void OnFinished();

    std::string val;
    std::function<void()> m_cb;
    engine::Ref<engine::Text> m_label;
    int32_t m_currentOffset = 0;
    float m_nextChar = 0;
    bool m_reset = false;
    bool m_active = false;
    bool isComplete = true;
    std::map<int32_t, cont> realPosList;

    std::vector<Cut> cuts_;
    std::vector<std::string> closers_;  // distinct closing-tag runs; the first is empty
    Cut shown_;                         // the cut the label shows
    int32_t shownOffset_ = 0;
};
