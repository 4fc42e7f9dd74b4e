/*
 * Sends bytes to the pseudo-terminal and cuts what arrives into commands ending at ';'.
 */
#include "At2560Emulator.h"

#include "PtyDevice.h"

void At2560Emulator::write(const QByteArray& bytes)
{
    m_pty.write(bytes);
    m_written += bytes.size();
}

QByteArrayList At2560Emulator::commands()
{
    // Nothing is removed, so an unfinished command completes later.
    m_received.append(m_pty.readAvailable());
    QByteArrayList result;
    int start = 0;
    int end = 0;
    while ((end = m_received.indexOf(';', start)) >= 0) {
        result.append(m_received.mid(start, end - start + 1));
        start = end + 1;
    }
    return result;
}
