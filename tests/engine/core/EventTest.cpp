/*
 * Tests the list of listeners behind an event: how a listener is recognised for removal, and what
 * happens when the list or an owner changes during a call. Bind ties a callback to a Trackable
 * owner, and once that owner is gone the callback is skipped.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace landlux
{
namespace
{

struct Listener : Trackable
{
    void Add(int amount) { sum += amount; }
    void AddTimes(int factor, int amount) { sum += factor * amount; }

    int sum = 0;
};

TEST(Event, ListenersAreToldApartByOwnerAndMethod)
{
    Listener first;
    Listener second;
    Event<int> event;
    // AddTimes is bound with its first argument, 10, and the event supplies the second. Removal
    // uses a newly made binding that is equal in owner and method, so of the three only the first
    // is dropped: first gets 10 * 2 = 20 and second gets 2.
    event.AddListener(Bind(&first, &Listener::Add));
    event.AddListener(Bind(&first, &Listener::AddTimes, 10));
    event.AddListener(Bind(&second, &Listener::Add));

    event.RemoveListener(Bind(&first, &Listener::Add));
    event.Invoke(2);

    EXPECT_EQ(first.sum, 20);
    EXPECT_EQ(second.sum, 2);
}

TEST(Event, AListenerMayChangeTheListOrEndAnotherOwner)
{
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    Event<int> event;
    event.AddListener(Unowned([&](int) {
        destroyed.reset();
        event.RemoveListener(Bind(&removed, &Listener::Add));
        event.AddListener(Bind(&added, &Listener::Add));
    }));
    event.AddListener(Bind(&removed, &Listener::Add));
    event.AddListener(Bind(destroyed.get(), [](int) { FAIL() << "its owner is gone"; }));

    // The first listener ends one owner, removes the next listener before its turn and adds
    // another, which must wait for the next call. The total of 10 and not 11 shows that the added
    // one missed the first round.
    event.Invoke(1);
    event.Invoke(10);

    EXPECT_EQ(removed.sum, 0);
    EXPECT_EQ(added.sum, 10);
}

} // namespace
} // namespace landlux
