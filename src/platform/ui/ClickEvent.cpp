/*
 * Keeps click listeners and calls them in the order they were added. Each entry shares its
 * callable and alive flag with the copy Invoke runs from, so removal reaches a click already under
 * way.
 */
#include "platform/ui/ClickEvent.h"

#include <algorithm>

namespace Tallgrass::Engine {

ClickEvent::ListenerId ClickEvent::AddListener(std::function<void()> listener) {
    // Ids keep counting after RemoveAllListeners, so an old id does not match a newer listener.
    const ListenerId id = nextId++;
    listeners.push_back({id, std::make_shared<std::function<void()>>(std::move(listener)), std::make_shared<bool>(true)});
    return id;
}

void ClickEvent::RemoveListener(ListenerId id) {
    for (auto& l : listeners)
        if (l.id == id) *l.alive = false;
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void ClickEvent::RemoveAllListeners() {
    for (auto& l : listeners) *l.alive = false;
    listeners.clear();
}

void ClickEvent::Invoke() {
    // A copy: listeners may change the list while they run.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& l : snapshot)
        if (*l.alive) (*l.call)();
}

std::size_t ClickEvent::ListenerCount() const { return listeners.size(); }

}  // namespace Tallgrass::Engine
