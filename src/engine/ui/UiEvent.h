#pragma once
#include <functional>
#include <vector>

// A list of listeners that an interface element calls, as a button's
// onClick. Listeners added or removed while it is invoked take effect from
// the next Invoke.
template <class... Args> class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke(Args... args) const {
        const std::vector<Listener> now = listeners;
        for (const Listener& listener : now)
            listener(args...);
    }

  private:
    std::vector<Listener> listeners;
};
