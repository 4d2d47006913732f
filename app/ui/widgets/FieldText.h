#pragma once
#include <QString>
#include <optional>

namespace appui {

// The number typed into a field, when the text is wholly one (white space
// around it aside): C-locale syntax whatever the process locale, and finite.
// "12abc", "12,5", "50%", "abc", "" and "1e999" are none, so that a typo is
// never read as the number it starts with, nor as 0.
std::optional<double> typedNumber(const QString& text);

// Why typed text was refused, and that the value in force stays, in the
// words the refusal alerts use:
//   notANumber("abc")                    “abc” is not a number
//   refusal(why, "L*", "73.25")          <why>; L* stays 73.25.
QString notANumber(const QString& typed);
QString refusal(const QString& why, const QString& fieldName, const QString& valueInForce);

// A number as shown on screen: "%.2f" in the C locale.
QString twoDecimals(double value);

} // namespace appui
