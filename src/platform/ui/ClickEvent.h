#pragma once

// ClickEvent: the list of a button's click listeners. Listeners may be added, removed and
// cleared at any time, also from inside a click: a listener removed during a click is not
// called again, and one added during a click first runs at the next.
//
//   auto id = button.onClick.AddListener([] { ... });
//   button.onClick.RemoveListener(id);  button.onClick.RemoveAllListeners();

#include <functional>
#include <memory>
#include <vector>

namespace Tallgrass::Engine {

class ClickEvent {
public:
    using ListenerId = unsigned;

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    void Invoke();
    std::size_t ListenerCount() const;

private:
    struct Listener {
        ListenerId id;
        std::shared_ptr<std::function<void()>> call;
        std::shared_ptr<bool> alive;
    };
    std::vector<Listener> listeners;
    ListenerId nextId = 1;
};

}  // namespace Tallgrass::Engine
