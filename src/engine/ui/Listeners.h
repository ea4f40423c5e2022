#pragma once
// The listeners of a widget event (a click, a value change): called in the order they were added.
// A listener added or removed while the event runs takes effect from the next call.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
  public:
    using Id = uint64_t;
    using Fn = std::function<void(Args...)>;

    Id AddListener(Fn fn) {
        const Id id = nextId_++;
        list_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    bool RemoveListener(Id id) {
        return std::erase_if(list_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() { list_.clear(); }
    size_t Count() const { return list_.size(); }

    // Exceptions are not caught here: they reach whoever raised the event.
    void Invoke(Args... args) const {
        if (list_.empty()) return;
        const std::vector<Entry> snapshot = list_;
        for (const Entry& e : snapshot)
            if (*e.fn) (*e.fn)(args...);
    }

  private:
    struct Entry {
        Id id;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Entry> list_;
    Id nextId_ = 1;
};

}  // namespace engine
