#pragma once

#include <QByteArray>
#include <QString>

// Bytes in the Control Unit's character coding: every character carries one nibble in its low
// four bits (written as nibble OR 0x30); a byte is two characters, low nibble first; a 32-bit
// number is four bytes, the most significant first. A frame from the unit ends with "$" and
// carries a checksum character over its payload (everything between the first character and the
// checksum character).
class CCarreraCuMessage
{
public:
    static constexpr char frameEnd = '$';

    CCarreraCuMessage();

    void assign(const QByteArray& bytes);
    const QByteArray& data() const { return m_data; }

    bool isComplete() const;
    // The checksum character is 0x30 OR (sum of the payload's nibbles AND 15).
    bool isChecksumValid() const;

    // The reading operations do not test the index; callers keep to the message's length.
    quint8 nibble(int index) const;
    quint8 byteAt(int index) const;
    quint32 uint32At(int index) const;
    // Latin-1 text of at most len bytes from pos, ending before the first NUL byte.
    QString toString(int pos, int len) const;

    void appendNibble(quint8 value);
    void appendByte(quint8 value);
    void appendUInt32(quint32 value);
    void appendString(const QString& text);

    // The checksum character for the given payload bytes.
    static char checksumCharacter(const QByteArray& payload);

private:
    QByteArray m_data;
    quint8 m_mask = 15;
};
