#include "settings/CLapTimeDelegate.h"

#include <QTime>

CLapTimeDelegate::CLapTimeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString CLapTimeDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return QTime(0, 0).addMSecs(value.toInt()).toString(QStringLiteral("mm:ss:zzz"));
}
