/*
 * Converts a cell's value to an integer and lets TimeText write it, ignoring the view's locale.
 */
#include "settings/CLapTimeDelegate.h"

#include "model/TimeText.h"

CLapTimeDelegate::CLapTimeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString CLapTimeDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return TimeText::fromMs(value.toInt());
}
