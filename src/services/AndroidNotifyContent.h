#pragma once
// A notification queued in a bridge, waiting to be handed to the device.

#include <cstdint>
#include <string>
#include <utility>

struct AndroidNotifyContent {
    AndroidNotifyContent(int32_t delaySeconds, std::string title, std::string content, std::string ticker)
        : delaySeconds(delaySeconds),
          title(std::move(title)),
          content(std::move(content)),
          ticker(std::move(ticker)) {}

    int32_t delaySeconds = 0;
    std::string title;
    std::string content;
    std::string ticker;
};
