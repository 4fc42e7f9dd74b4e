/*
 * Converts between numbers and the unit's character coding on one byte buffer. The readers combine
 * nibbles into bytes and bytes into 32-bit numbers, and the append methods write them in the same
 * order.
 */
#include "io/CCarreraCuMessage.h"

CCarreraCuMessage::CCarreraCuMessage() = default;

void CCarreraCuMessage::assign(const QByteArray& bytes)
{
    m_data = bytes;
}

bool CCarreraCuMessage::isComplete() const
{
    return m_data.endsWith(frameEnd);
}

char CCarreraCuMessage::checksumCharacter(const QByteArray& payload)
{
    unsigned sum = 0;
    for (char c : payload)
        sum += static_cast<quint8>(c) & 15u;
    return static_cast<char>(0x30u | (sum & 15u));
}

bool CCarreraCuMessage::isChecksumValid() const
{
    const int length = m_data.size();
    if (length < 2)
        return false;
    // Leaves out the first character, the checksum and the end character: 6 characters give a
    // payload of 3. With a length of 2 or 3 the payload is empty, so the checksum must be '0'.
    const QByteArray payload = length > 3 ? m_data.mid(1, length - 3) : QByteArray();
    return checksumCharacter(payload) == m_data.at(length - 2);
}

quint8 CCarreraCuMessage::nibble(int index) const
{
    return static_cast<quint8>(m_data.at(index)) & m_mask;
}

quint8 CCarreraCuMessage::byteAt(int index) const
{
    // The characters "52" give 5 | (2 << 4) = 0x25.
    return static_cast<quint8>(nibble(index) | (nibble(index + 1) << 4));
}

quint32 CCarreraCuMessage::uint32At(int index) const
{
    quint32 value = 0;
    // Each byte takes two characters, so this reads eight from index on.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | byteAt(index + 2 * i);
    return value;
}

QString CCarreraCuMessage::toString(int pos, int len) const
{
    const QByteArray part = m_data.mid(pos, len);
    const int nul = part.indexOf('\0');
    return QString::fromLatin1(nul >= 0 ? part.left(nul) : part);
}

void CCarreraCuMessage::appendNibble(quint8 value)
{
    // Nibbles above 9 become the characters after '9': 10 is 0x3A, a colon.
    m_data.append(static_cast<char>((value & m_mask) | 0x30));
}

void CCarreraCuMessage::appendByte(quint8 value)
{
    appendNibble(value & 15);
    appendNibble(static_cast<quint8>(value >> 4));
}

void CCarreraCuMessage::appendUInt32(quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        appendByte(static_cast<quint8>(value >> shift));
}

void CCarreraCuMessage::appendString(const QString& text)
{
    m_data.append(text.toUtf8());
}
