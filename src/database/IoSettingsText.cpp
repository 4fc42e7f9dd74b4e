/*
 * Turns configuration bytes into base64 text and back; "|" is no base64 character, so cutting at
 * the first one loses no data.
 */
#include "database/IoSettingsText.h"

namespace IoSettingsText {

QString encode(const QByteArray& configuration)
{
    return QString::fromLatin1(configuration.toBase64()) + QLatin1String(endMarker);
}

QByteArray decode(const QString& text)
{
    const int bar = text.indexOf(QLatin1Char('|'));
    const QString base64 = bar < 0 ? text : text.left(bar);
    return QByteArray::fromBase64(base64.toUtf8());
}

} // namespace IoSettingsText
