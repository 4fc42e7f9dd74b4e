#pragma once

#include <QByteArray>
#include <QString>

// The text form in which the column raceways.ioSettings keeps a hardware interface configuration:
// base64 of the bytes, then an end marker.
namespace IoSettingsText {

inline constexpr const char* endMarker = "|end_stream|";

QString encode(const QByteArray& configuration);

// Takes the text before the first "|"; texts this program did not write decode the same way.
QByteArray decode(const QString& text);

} // namespace IoSettingsText
