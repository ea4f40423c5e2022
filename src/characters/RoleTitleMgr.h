#pragma once
// The overhead titles, talk bubbles and progress bars of characters. The titles page comes with
// the characters; until then no title is shown.

#include <cstdint>

#include "core/Singleton.h"

class RoleBase;

// neutral until built
enum class AddStateType { AddPhysical = 0, AddCleaner = 1, AddHappy = 2, AddFoot = 3 };

class RoleTitleMgr : public Strake::Common::Singleton<RoleTitleMgr> {
  public:
    void Init() override {}
    void Clear() {}

    // neutral until built
    void AddEmojiEvent(RoleBase* /*role*/, int32_t /*emojiID*/) {}
    void AddStateTitle(RoleBase* /*role*/, AddStateType /*addState*/, int32_t /*initialNum*/,
                       int32_t /*endNum*/, float /*time*/) {}
    void RemoveTalkEvent(RoleBase* /*role*/) {}
};
