/*
 * Checks what Event::Raise delivers while its handlers change the list of subscribers, and how
 * long a subscription lasts. Subscribe returns a connection that can be dropped by hand, even from
 * inside a running handler, or held in a ScopedConnection that drops it at the end of a scope.
 */
#include "core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tallgrass {
namespace {

TEST(Event, RunsHandlersInSubscriptionOrderAndIgnoresARaiseWithoutSubscribers) {
    Event<int> event;
    event.Raise(1);
    std::vector<std::string> calls;
    event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, HandlersThatUnsubscribeThemselvesDuringARaiseAllRunOnce) {
    Event<> event;
    int runs = 0;
    std::vector<Connection> connections(3);
    // The handler captures the vector's element by reference because the connection is assigned
    // only after Subscribe returns. The vector has its full size beforehand, so these references
    // stay valid.
    for (auto& c : connections) c = event.Subscribe([&runs, &c] { ++runs; c.Disconnect(); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AHandlerDisconnectedByAnotherDuringARaiseIsNotCalledAndNoOtherIsSkipped) {
    Event<> event;
    std::vector<char> calls;
    // Declared ahead of the first handler, which captures it, and filled once the second handler
    // is subscribed; it must be set before the raise.
    Connection second;
    event.Subscribe([&] { calls.push_back('a'); second.Disconnect(); });
    second = event.Subscribe([&] { calls.push_back('b'); });
    event.Subscribe([&] { calls.push_back('c'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(Event, AHandlerAddedDuringARaiseFirstRunsAtTheNextRaise) {
    Event<> event;
    int late = 0;
    bool added = false;
    event.Subscribe([&] {
        // The flag limits this to one added handler, so the second raise takes `late` from 0 to 1.
        if (!added) event.Subscribe([&] { ++late; });
        added = true;
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ConnectionsAreSafeToDropTwiceAndAfterTheEventIsGone) {
    Connection connection;
    {
        Event<> event;
        connection = event.Subscribe([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
    connection.Disconnect();
}

TEST(Event, AScopedConnectionUnsubscribesWhenItGoesAway) {
    Event<> event;
    int runs = 0;
    {
        ScopedConnection scoped = event.Subscribe([&] { ++runs; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Tallgrass
