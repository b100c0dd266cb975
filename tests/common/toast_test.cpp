// Messages told in turn: each waits for the one before it to have had its
// whole time; a message shown at once takes the place of the one up, not of
// those waiting.
#include "common/Toast.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

std::string Up() { return Toast::Current() ? *Toast::Current() : std::string("(none)"); }

TEST(ToastTest, MessagesToldInTurnEachHaveTheirTimeAndAMessageShownAtOnceTakesOnlyThePlaceOfTheOneUp) {
    Toast::Clear();
    Toast::ShowInTurn("first");
    Toast::ShowInTurn("second");
    Toast::ShowInTurn("third");
    EXPECT_EQ(Up(), "first") << "the first is up at once";
    Toast::Advance(Toast::kSeconds - 0.1f);
    EXPECT_EQ(Up(), "first");
    Toast::Show("now");
    EXPECT_EQ(Up(), "now");
    Toast::Advance(Toast::kSeconds);
    EXPECT_EQ(Up(), "second");
    Toast::Advance(Toast::kSeconds);
    EXPECT_EQ(Up(), "third");
    Toast::Advance(Toast::kSeconds);
    EXPECT_EQ(Up(), "(none)");
    Toast::ShowInTurn("again");
    Toast::ShowInTurn("dropped");
    Toast::Clear();
    Toast::Advance(Toast::kSeconds);
    EXPECT_EQ(Up(), "(none)") << "a clear drops the waiting ones too";
}

}  // namespace
}  // namespace ff
