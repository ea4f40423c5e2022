/*
 * Keeps each token handler beside the subscription that ends it. Disposing a subscription leaves
 * its entry in the list until the next delivery erases it.
 */
#include "engine/platform/PushMessaging.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Subscription PushMessaging::OnTokenReceived(TokenHandler handler) {
    Subscription subscription = Subscription::FromAction([] {});
    handlers_.push_back({subscription, std::move(handler)});
    return subscription;
}

void PushMessaging::DeliverToken(std::string_view token) {
    std::erase_if(handlers_, [](const Entry& e) { return e.subscription.IsDisposed(); });
    log::Info("push messaging: a registration token arrived ({} characters)", token.size());
    const std::string text(token);
    // Handlers run over a copy, so one that registers another cannot invalidate the loop; the
    // newcomer waits for the next token. The check below skips a handler disposed by an earlier
    // one.
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot)
        if (!e.subscription.IsDisposed())
            Engine::Current().Guard("push token handler", [&] { e.handler(text); });
}

size_t PushMessaging::HandlerCount() const {
    return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                             [](const Entry& e) { return !e.subscription.IsDisposed(); }));
}

}  // namespace engine
