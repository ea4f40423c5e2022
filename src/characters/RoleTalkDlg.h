#pragma once
// The speech bubble of a talk title: types a line given by the caller or a random line of the
// speaker's department, pops in and out, and announces the start and end of random lines so that
// two bubbles can answer each other. It does nothing per frame of its own.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class TypeWriter;

class RoleTalkDlg final : public engine::Component {
  public:
    static constexpr float kPopSeconds = 0.1f;
    // How long a typed line stays before its callback or its end announcement.
    static constexpr float kLineStaySeconds = 1.0f;

    static void RegisterComponentType();

    void Start() override { EnsureInit(); }

    void EnsureInit();
    void BindRole(int32_t id, DepartmentType departType, bool isDoctor);
    // Types the text; the callback runs a second after the typing ends, within this use of the bubble.
    void SelfTalk(const std::string& text, std::function<void()> callback);
    // Types a random line, announces it (BeginRoleTalk), and a second after the typing ends
    // announces its end (EndRoleTalk); with autoNext the next line follows.
    void RandomTalk(bool autoNext, std::function<void()> callback, int32_t targetRoleId);
    void ShowTalkBubble(bool enableScale);
    void HideTalkBubble(bool enableScale);
    // Scale 0: active but not seen.
    void MinimizeDlg();
    void StopTalk();

    std::string_view TypeName() const override { return "RoleTalkDlg"; }

    engine::Ref<TypeWriter> m_text;
    int32_t m_roleId = -1;
    DepartmentType m_departType = DepartmentType::Unkown;
    bool m_isDoctor = false;
    bool m_inited = false;
};
