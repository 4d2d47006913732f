/*
 * Reads numbers typed into fields and builds the refusal text and two-decimal numbers the fields
 * show.
 */
#include "app/ui/widgets/FieldText.h"

#include "platform/NumberText.h"

namespace appui {

std::optional<double> typedNumber(const QString& text) {
    return platform::parseFiniteDouble(text.trimmed().toStdString());
}

QString notANumber(const QString& typed) {
    // The quotes hold the trimmed text, so white space around a typo stays outside them.
    return QStringLiteral("\u201C%1\u201D is not a number").arg(typed.trimmed());
}

QString refusal(const QString& why, const QString& fieldName, const QString& valueInForce) {
    return QStringLiteral("%1; %2 stays %3.").arg(why, fieldName, valueInForce);
}

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

} // namespace appui
