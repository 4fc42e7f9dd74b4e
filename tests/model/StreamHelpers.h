#pragma once

#include <QByteArray>
#include <QDataStream>

// Data-stream round trips for the record tests.
namespace StreamHelpers {

// Bytes written as hex digits; blanks between groups are allowed.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The bytes the record's stream operator writes.
template <typename T>
QByteArray written(const T& value, int version = QDataStream::Qt_DefaultCompiledVersion)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    stream << value;
    return bytes;
}

// Reads the bytes into target, so a test sees what a failed or partial read leaves behind;
// status, when given, receives the stream's status afterwards.
template <typename T>
T readBack(const QByteArray& bytes, T target = T(), QDataStream::Status* status = nullptr)
{
    QDataStream stream(bytes);
    stream >> target;
    if (status)
        *status = stream.status();
    return target;
}

} // namespace StreamHelpers
