#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

// A list of listeners called in registration order when the event is raised.
// A listener is an object and one of its member functions; registering the
// same one twice calls it twice, and unsubscribing removes one registration.
template <class... Args> class GameEvent {
  public:
    template <class T> void Subscribe(T* target, void (T::*method)(Args...)) {
        listeners.push_back({target, KeyOf(method),
                             [target, method](Args... args) { (target->*method)(args...); }});
    }

    template <class T> void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        auto it = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& l) {
            return l.target == target && l.method == key;
        });
        if (it != listeners.end()) listeners.erase(it);
    }

    // Calls the listeners registered when the raise began.
    void Raise(Args... args) const {
        const std::vector<Listener> now = listeners;
        for (const Listener& l : now)
            l.call(args...);
    }

    size_t Count() const { return listeners.size(); }
    void Clear() { listeners.clear(); }

  private:
    struct Probe {
        void Method();
    };
    using MethodKey = std::array<unsigned char, sizeof(&Probe::Method)>;

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Listener {
        const void* target;
        MethodKey method;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners;
};
