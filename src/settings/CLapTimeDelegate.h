#pragma once

#include <QStyledItemDelegate>

// Shows a column of lap times in milliseconds as TimeText writes them; the model keeps the number.
class CLapTimeDelegate : public QStyledItemDelegate
{
public:
    explicit CLapTimeDelegate(QObject* parent = nullptr);

    // A value that is no number shows as 0.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
