#pragma once
// Push messaging, standing in: there is no server, so a registration token arrives only when a
// test (or tool) delivers one. Handlers hear every token delivered after they registered.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Subscription.h"

namespace engine {

class PushMessaging {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;

    Subscription OnTokenReceived(TokenHandler handler);
    // Hands the token to every registered handler, in registration order. The token is not logged.
    void DeliverToken(std::string_view token);

    size_t HandlerCount() const;

  private:
    struct Entry {
        Subscription subscription;
        TokenHandler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
