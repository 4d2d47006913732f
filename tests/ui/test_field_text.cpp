/*
 * Checks the field-text helpers: which typed texts count as numbers, how a refused entry is
 * worded, and how numbers are shown with two decimals.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/ui/widgets/FieldText.h"
#include "tests/ui/comma_locale_everywhere.h"

namespace appui {
namespace {

TEST(FieldText, ATypedNumberIsTakenOnlyWhenTheWholeTextIsOne) {
    // With a comma locale in force, "12,5" must still be refused, so parsing takes only a point as
    // the decimal separator.
    uitest::CommaLocaleEverywhere comma;
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"50", 50},      {"  12.25 ", 12.25}, {"+3", 3},    {".5", 0.5},   {"-5", -5},   {"1e2", 100}, {"50%", {}},
        {"-2.5e1x", {}}, {"12abc", {}},       {"12,5", {}}, {"abc", {}},   {"", {}},     {"  ", {}},   {"-", {}},
        {"1e", {}},      {"inf", {}},         {"nan", {}},  {"1e999", {}}, {"0x10", {}}, {"1 2", {}},  {"+-1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(typedNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(FieldText, ARefusalSaysWhyAndWhatStays) {
    // The typed text is trimmed and put in curly quotes, followed by the field's name and the
    // value it keeps.
    EXPECT_EQ(refusal(notANumber(QStringLiteral(" abc ")), QStringLiteral("L*"), twoDecimals(73.25)),
              QStringLiteral("\u201Cabc\u201D is not a number; L* stays 73.25."));
}

TEST(FieldText, NumbersOnScreenHaveTwoDecimals) {
    EXPECT_EQ(twoDecimals(79.8295), QStringLiteral("79.83"));
    // A tiny negative keeps its minus sign once rounded.
    EXPECT_EQ(twoDecimals(-0.004), QStringLiteral("-0.00"));
    EXPECT_EQ(twoDecimals(100), QStringLiteral("100.00"));
}

} // namespace
} // namespace appui
