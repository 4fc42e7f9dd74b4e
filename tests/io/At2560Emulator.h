#pragma once

#include <QByteArray>
#include <QByteArrayList>

class PtyDevice;

// A Light & Time AT2560 board on the master side of a pseudo-terminal, driven by the test in the
// GUI thread: it writes board lines and collects the commands the link sends.
class At2560Emulator
{
public:
    explicit At2560Emulator(PtyDevice& pty) : m_pty(pty) {}

    void write(const QByteArray& bytes);
    qint64 writtenByteCount() const { return m_written; }
    // Every command received so far, each from ":" to ";".
    QByteArrayList commands();

private:
    PtyDevice& m_pty;
    QByteArray m_received;
    qint64 m_written = 0;
};
