/*
 * Checks that GuardEntry passes results through, turns a YException into a zero result without a
 * report, and sends anything else thrown to the diagnostic sink.
 */
#include "base/YException.h"

#include <gtest/gtest.h>

TEST(GuardEntry, GivesTheNeutralResultAndReportsOnlyTheUnexpected) {
    static YString reports;
    reports.Clear();
    SetDiagnosticSink([](const YString& text) { reports += text; });
    EXPECT_EQ(GuardEntry("A::Works", [] { return 3; }), 3);
    EXPECT_EQ(GuardEntry("A::Fails", []() -> int { throw YException("expected"); }), 0);
    GuardEntry("A::Breaks", [] { throw 1; });
    SetDiagnosticSink(nullptr);
    EXPECT_EQ(reports, "SYSTEM EXCEPTION! A::Breaks");
}
