#pragma once

#include <QStyledItemDelegate>

// Shows a column of lap times in milliseconds as "mm:ss:zzz"; the model keeps the number.
class CLapTimeDelegate : public QStyledItemDelegate
{
public:
    explicit CLapTimeDelegate(QObject* parent = nullptr);

    // Hours are dropped, and times wrap at midnight like a clock; a value that is no number
    // shows as 0.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
