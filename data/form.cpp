/*
 * Implements the shared checks and data set helpers of Form. Each require… check returns true when
 * the typed text passes. On failure it shows an error through ui(), and all but requireFilled
 * first set boxToFix to the field's caption, so the caller can stop its command and the view can
 * move the focus there.
 */
#include "form.h"

#include <algorithm>

#include "dataset.h"
#include "datamodule.h"
#include "filter.h"
#include "sql_text.h"

Form::Form(Forms& f, QString caption) : Caption(std::move(caption)), forms(f) {}

Form::~Form() = default;

TDataModule6& Form::dm() const { return forms.dm; }

// Stops at the first empty text and leaves boxToFix unchanged, because plain texts carry no label.
bool Form::requireFilled(std::initializer_list<QString> texts) {
    for (const QString& t : texts) {
        if (t.trimmed().isEmpty()) {
            ui().message(kAllFieldsRequired, QStringLiteral("Ошибка"), Icon::Error);
            return false;
        }
    }
    return true;
}

// Only the first empty box is named; the boxes after it are not checked.
bool Form::requireFilledBoxes(std::initializer_list<Required> boxes) {
    for (const Required& r : boxes) {
        if (!r.text.trimmed().isEmpty()) continue;
        boxToFix = r.box;
        ui().message(kAllFieldsRequired, QStringLiteral("Ошибка"), Icon::Error);
        return false;
    }
    return true;
}

bool Form::requireNumber(const QString& typed, const QString& fieldCaption) {
    if (!sql::isDecimalText(typed)) {
        boxToFix = fieldCaption;
        ui().message(QStringLiteral("В поле \"%1\" должно быть число, а введено \"%2\".").arg(fieldCaption, typed),
                     QStringLiteral("Ошибка"), Icon::Error);
        return false;
    }
    // Money columns hold 11 digits before the point; no quantity of the plant comes near that.
    qsizetype whole = 0;
    for (const QChar c : typed.trimmed()) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) break;
        if (c.isDigit()) ++whole;
    }
    if (whole <= kMaxWholeDigits) return true;
    boxToFix = fieldCaption;
    ui().message(QStringLiteral("Число в поле \"%1\" слишком велико: \"%2\".").arg(fieldCaption, typed.trimmed()),
                 QStringLiteral("Ошибка"), Icon::Error);
    return false;
}

bool Form::requireNotNegative(const QString& typed, const QString& fieldCaption) {
    const QString t = typed.trimmed();
    // "-0" and "-0,0" are zero.
    const bool negative = t.startsWith(QLatin1Char('-')) &&
                          std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    if (!negative) return true;
    boxToFix = fieldCaption;
    ui().error(QStringLiteral("Число в поле \"%1\" не может быть меньше нуля: \"%2\".").arg(fieldCaption, t));
    return false;
}

bool Form::requireWhole(const QString& typed, const QString& fieldCaption) {
    const QString t = typed.trimmed();
    if (!sql::isIntegerText(t)) {
        boxToFix = fieldCaption;
        ui().error(QStringLiteral("В поле \"%1\" должно быть целое число, а введено \"%2\".").arg(fieldCaption, typed));
        return false;
    }
    // At most nine characters may follow an optional minus, and leading zeros count: "-999999999"
    // passes, "1234567890" does not.
    if (t.size() - (t.startsWith(QLatin1Char('-')) ? 1 : 0) <= 9) return true;
    boxToFix = fieldCaption;
    ui().error(QStringLiteral("Число в поле \"%1\" слишком велико: \"%2\".").arg(fieldCaption, t));
    return false;
}

bool Form::requireFits(const QString& typed, int maxLength, const QString& fieldCaption) {
    // The length is measured after trimming, so surrounding spaces are not counted; the error
    // message states how many characters were typed.
    const qsizetype length = typed.trimmed().size();
    if (length <= maxLength) return true;
    boxToFix = fieldCaption;
    ui().error(QStringLiteral("В поле \"%1\" помещается не больше %2 знаков, а введено %3.")
                   .arg(fieldCaption)
                   .arg(maxLength)
                   .arg(length));
    return false;
}

void Form::refreshKeepingPosition(DataSet& ds) {
    // The position is taken before refresh and restored after it, because refresh closes and
    // reopens the list.
    const RecordPosition position(ds);
    ds.refresh();
    position.restore(ds);
}

void Form::applySearchFilter(DataSet& ds, const QString& typed, const QString& filter) {
    // Only a truly empty text switches the filter off, so spaces alone still set a filter; when
    // switched off, the old filter text is left in place.
    if (typed.isEmpty()) {
        ds.setFiltered(false);
        return;
    }
    ds.setFilter(filter);
    ds.setFiltered(true);
}
