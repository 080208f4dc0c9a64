#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tallgrass {

// A handle to one subscription. Disconnecting is safe at any time: during a raise of
// the event, after the event is gone, or twice.
class Connection {
public:
    Connection() = default;

    void Disconnect() {
        if (auto alive = slot.lock()) *alive = false;
        slot.reset();
    }
    bool Connected() const {
        auto alive = slot.lock();
        return alive && *alive;
    }

private:
    template <typename...> friend class Event;
    explicit Connection(std::weak_ptr<bool> s) : slot(std::move(s)) {}
    std::weak_ptr<bool> slot;
};

// Disconnects when it goes out of scope: the usual way for a component to hold the
// subscriptions it makes when it starts and drops when it is destroyed.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection.Disconnect();
            connection = std::move(other.connection);
        }
        return *this;
    }
    ~ScopedConnection() { connection.Disconnect(); }

    void Disconnect() { connection.Disconnect(); }
    bool Connected() const { return connection.Connected(); }

private:
    Connection connection;
};

// Multicast callback list. Handlers run synchronously in subscription order. A handler
// may disconnect itself or any other handler while the event is being raised: a
// disconnected handler is not called again, every handler still connected is, and
// handlers added during a raise first run at the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Subscribe(Handler handler) {
        auto alive = std::make_shared<bool>(true);
        Connection connection{alive};
        slots.push_back(Slot{std::move(alive), std::make_shared<Handler>(std::move(handler))});
        return connection;
    }

    // Walks the live list by index instead of a copy: slots added during the raise sit
    // past `count` and wait for the next raise; disconnected ones are skipped and only
    // removed once the outermost raise is over, so indices stay put meanwhile.
    void Raise(Args... args) {
        if (slots.empty()) return;
        const std::size_t count = slots.size();
        ++raising;
        for (std::size_t i = 0; i < count && i < slots.size(); ++i) {
            if (!*slots[i].alive) continue;
            // Held for the call: the handler may clear this event and drop its slot.
            const std::shared_ptr<Handler> handler = slots[i].handler;
            (*handler)(args...);
        }
        if (--raising == 0) Prune();
    }

    bool HasSubscribers() const {
        for (const Slot& slot : slots)
            if (*slot.alive) return true;
        return false;
    }

    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const Slot& slot : slots)
            if (*slot.alive) ++count;
        return count;
    }

    // Drops every handler. Only the test fixture calls this, between tests.
    void Clear() {
        for (Slot& slot : slots) *slot.alive = false;
        slots.clear();
    }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        std::shared_ptr<Handler> handler;
    };

    void Prune() {
        std::erase_if(slots, [](const Slot& s) { return !*s.alive; });
    }

    std::vector<Slot> slots;
    int raising = 0;
};

namespace Detail {
void RegisterStaticEventReset(std::function<void()> reset);
}

// An event that lives for the whole process (the model-wide notifications). It
// remembers itself so that tests can start every case with no subscribers.
template <typename... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        Detail::RegisterStaticEventReset([this] { this->Clear(); });
    }
};

}  // namespace Tallgrass
