#include "base/events/YEvent.h"

#include "base/YException.h"
#include "base/events/YKeyboardShortcut.h"
#include "base/threads/YThread.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

struct YEventTest : testing::Test, YEventTarget {
    void Note(char letter) { log += letter; }

    std::string log;
    YEventProcessor processor;
};

} // namespace

TEST_F(YEventTest, DispatchesInTheOrderOfPosting) {
    YEvent<char> first, second;
    EXPECT_FALSE(first.Call('x'));
    EXPECT_FALSE(first.Post(processor, 'x'));
    EXPECT_FALSE(processor.HasEvents());

    first.Add(static_cast<YEventTest*>(this), &YEventTest::Note);
    second.Add(this, [&](char letter) { first.Post(processor, letter); });
    first.Post(processor, 'a');
    second.Post(processor, 'c');
    first.Post(processor, 'b');
    EXPECT_EQ(log, "");
    processor.ProcessEvents();
    EXPECT_EQ(log, "abc");
}

TEST_F(YEventTest, NothingOutlivesItsEventTargetOrProcessor) {
    YEvent<char> kept, cancelled;
    auto destroyed = std::make_unique<YEvent<char>>();
    for (YEvent<char>* event : {&kept, &cancelled, destroyed.get()}) {
        YEventTarget passing;
        event->Add(&passing, [&] { Note('!'); });
        event->Add(this, [&](char letter) { Note(letter); });
        event->Add(&passing, [&] { Note('!'); });
        event->Post(processor, event == &kept ? 'k' : '!');
    }
    {
        YEventProcessor passing;
        cancelled.Post(passing, '!');
    }
    cancelled.CancelPending();
    destroyed.reset();
    processor.ProcessEvents();
    EXPECT_EQ(log, "k");
}

TEST_F(YEventTest, HandlersMayChangeTheList) {
    YEvent<> event;
    auto target = std::make_unique<YEventTarget>();
    event.Add(target.get(), [&, letter = std::string(100, 'a')] {
        target.reset();
        event.Add([&] { Note('c'); });
        Note(letter.back()); // The running handler is still whole.
    });
    event.Add(target.get(), [&] { Note('!'); });
    event.Add(this, [&] { Note('b'); });
    event.Call();
    event.Call();
    EXPECT_EQ(log, "abbc");
}

TEST_F(YEventTest, AHandlerMayDestroyTheEvent) {
    for (const bool posted : {false, true}) {
        auto event = std::make_unique<YEvent<>>();
        event->Add(this, [&] { event.reset(); });
        event->Add(this, [&] { Note('!'); });
        event->Post(processor, {});
        EXPECT_TRUE(event->CallOrPost(posted ? &processor : nullptr, {}));
        processor.ProcessEvents();
        EXPECT_EQ(event, nullptr);
    }
    EXPECT_EQ(log, "");
}

TEST_F(YEventTest, AFailingHandlerLeavesTheRestQueued) {
    YEvent<char> event;
    event.Add([&](char letter) { letter == '!' ? throw YException("failed") : Note(letter); });
    event.Post(processor, '!');
    event.Post(processor, 'a');
    EXPECT_THROW(processor.ProcessEvents(), YException);
    processor.ProcessEvents();
    EXPECT_EQ(log, "a");
}

TEST_F(YEventTest, ForwardingKeepsTheWayOfDelivery) {
    YEvent<> source, relay;
    relay.ForwardFrom(source);
    relay.Add([&](const YOnNotifyParams& params) { Note(params.processor == &processor ? 'p' : 'c'); });
    source.Post(processor, {});
    source.Call();
    processor.ProcessEvents();
    EXPECT_EQ(log, "cp");
}

TEST_F(YEventTest, ShortcutsChooseTheirKeys) {
    constexpr unsigned button = 1, control = 8, shift = 16;
    YKeyboardShortcutEvent event;
    const auto note = [&](const YOnKeyboardShortcutParams& params) { Note(char(params.user[0])); };
    event.Add({.key = 'Z', .modifiers = control, .user = {'e'}}, this, note);
    event.Add({.key = 'Z', .modifiers = control, .subset = true, .user = {'s'}}, this, note);
    EXPECT_TRUE(event.Post(processor, {.key = 'Z', .modifiers = control | button}));
    EXPECT_TRUE(event.Post(processor, {.key = 'Z', .modifiers = control | shift}));
    EXPECT_FALSE(event.Post(processor, {.key = 'Z', .modifiers = shift}));
    EXPECT_FALSE(event.Post(processor, {.key = 'Z', .modifiers = control, .kind = 1}));
    processor.ProcessEvents();
    EXPECT_EQ(log, "ess");
}

TEST_F(YEventTest, CallingAndReservedPostingAllocateNothing) {
    YEvent<int> event;
    event.Add([](int& answer) { ++answer; });
    event.ReservePending(1);
    int answer = 0;
    const YTest::AllocationCounter allocations;
    event.Call(answer);
    event.Post(processor, 0);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(answer, 1);
}

TEST_F(YEventTest, AnotherThreadPostsWhileHandlersComeAndGo) {
    constexpr int count = 2000;
    int received = 0;
    YEvent<int> event;
    event.Add([&](int number) { EXPECT_EQ(number, received++); });
    YThread poster([&](YThread&) {
        for (int i = 0; i < count; ++i)
            event.Post(processor, i);
    });
    poster.Start();
    while (received < count) {
        YEventTarget passing;
        event.Add(&passing, [] {});
        processor.ProcessEvents();
    }
}
