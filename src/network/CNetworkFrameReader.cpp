/*
 * Cuts records out of a stream that arrives in arbitrary pieces: take() keeps a half-read length
 * or record for its next call, and reset() clears that state after each complete one.
 */
#include "CNetworkFrameReader.h"

#include <algorithm>

bool CNetworkFrameReader::take(QByteArray& bytes, QByteArray* record)
{
    int used = 0;
    while (used < bytes.size()) {
        if (m_lengthBytes < 2) {
            // High byte first: 0x01, then 0x2C, gives 300.
            m_length = (m_length << 8) | quint8(bytes.at(used++));
            ++m_lengthBytes;
            if (m_lengthBytes < 2)
                continue;
            m_record.clear();
            m_record.reserve(m_length);
        }
        // With length 0, part is 0 and an empty record completes at once.
        const int part = std::min(m_length - m_record.size(), bytes.size() - used);
        m_record.append(bytes.constData() + used, part);
        used += part;
        if (m_record.size() == m_length) {
            bytes.remove(0, used);
            *record = m_record;
            reset();
            return true;
        }
    }
    bytes.clear();
    return false;
}

int CNetworkFrameReader::bytesWanted() const
{
    return m_lengthBytes < 2 ? 2 - m_lengthBytes : m_length - m_record.size();
}

void CNetworkFrameReader::reset()
{
    m_record.clear();
    m_lengthBytes = 0;
    m_length = 0;
}
