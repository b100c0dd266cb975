// Signals: every listener hears an emit once, in the order they connected, and
// listeners that connect or disconnect during an emit never break it.
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Signal, CallsEachListenerOnceInConnectionOrderUntilItsOwnerDisconnects) {
    engine::Signal<int> signal;
    std::string heard;
    int a = 0, b = 0;
    signal.Connect(&a, [&](int n) { heard += "a" + std::to_string(n); });
    signal.Connect(&b, [&](int n) { heard += "b" + std::to_string(n); });
    signal.Connect(&a, [&](int n) { heard += "A" + std::to_string(n); });
    signal.Emit(1);
    signal.Disconnect(&a);
    signal.Emit(2);
    EXPECT_EQ(heard, "a1b1A1b2");
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, AListenerRemovedDuringAnEmitIsNotCalledAfterItAndOneAddedWaitsForTheNext) {
    engine::Signal<> signal;
    std::string heard;
    int first = 0, second = 0, late = 0;
    signal.Connect(&first, [&] {
        heard += "1";
        signal.Disconnect(&second);
        // Many connections, so the list would move if the emit walked it while it grew.
        for (int i = 0; i < 64; ++i) signal.Connect(&late, [&] { heard += "L"; });
    });
    signal.Connect(&second, [&] { heard += "2"; });
    signal.Emit();
    EXPECT_EQ(heard, "1");
    signal.Disconnect(&late);
    signal.Emit();
    EXPECT_EQ(heard, "11");
}

TEST(Signal, AListenerMayDisconnectItselfAndEmitAgainFromInside) {
    engine::Signal<> signal;
    int calls = 0, self = 0;
    signal.Connect(&self, [&] {
        ++calls;
        signal.Disconnect(&self);
        signal.Emit();  // nested: the listener is already gone
    });
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
