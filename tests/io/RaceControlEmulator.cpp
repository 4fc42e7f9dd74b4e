/*
 * Builds the byte frames that fake_tramx.cpp parses, and picks out of the link's output the
 * parameter records that library hands over for sending. Received bytes pile up in m_received and
 * are not consumed, so every parameterRecords() call scans the whole history again.
 */
#include "RaceControlEmulator.h"

#include "PtyDevice.h"

#include <QtEndian>

namespace {
constexpr char sync = '\xA5';
constexpr int parameterFrameSize = 18;
} // namespace

QByteArray RaceControlEmulator::eventFrame(quint16 word, quint32 ticks)
{
    QByteArray frame;
    frame.append(sync).append('E');
    char bytes[6];
    qToLittleEndian(word, bytes);
    qToLittleEndian(ticks, bytes + 2);
    frame.append(bytes, sizeof(bytes));
    return frame;
}

QByteArray RaceControlEmulator::heartbeatFrame()
{
    return QByteArray(1, sync) + 'H';
}

QByteArray RaceControlEmulator::sendRequestFrame()
{
    return QByteArray(1, sync) + 'S';
}

void RaceControlEmulator::write(const QByteArray& bytes)
{
    m_pty.write(bytes);
}

QByteArray RaceControlEmulator::received()
{
    m_received.append(m_pty.readAvailable());
    return m_received;
}

QList<RaceControlEmulator::Parameters> RaceControlEmulator::parameterRecords()
{
    const QByteArray bytes = received();
    QList<Parameters> records;
    int at = 0;
    // Two header bytes and eight 16-bit words make the 18. A record still cut off at the buffer's
    // end is left out and found by a later call.
    while ((at = bytes.indexOf(QByteArray(1, sync) + 'P', at)) >= 0 &&
           at + parameterFrameSize <= bytes.size()) {
        Parameters record;
        for (int i = 0; i < 8; ++i)
            record.words[i] = qFromLittleEndian<quint16>(bytes.constData() + at + 2 + 2 * i);
        records.append(record);
        at += parameterFrameSize;
    }
    return records;
}
