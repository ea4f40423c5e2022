#pragma once
// The receiver of an animated object's "OverCall" clip events.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class AnimatorOverCall final : public engine::Component {
  public:
    void Init(const std::string& key) {
        instanceID = key;
        initFinish = true;
    }
    bool InitFinish() const { return initFinish; }
    // The stored key, or else this object's own instance id.
    std::string InstanceID() const;
    void OverCall(int32_t parameter);

    bool ReceiveMessage(std::string_view name, const std::vector<engine::Value>& args) override;
    void OnDestroy() override;

  private:
    std::string instanceID;
    bool initFinish = false;
};
