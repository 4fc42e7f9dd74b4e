#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal for device emulators: the emulator holds the master side, the link under
// test opens the slave device by its path. The slave is kept open here as well, so the master
// never sees a hang-up while the link closes and reopens the port.
class PtyDevice
{
public:
    PtyDevice();
    ~PtyDevice();
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;

    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }

    // Writes every byte to the master side.
    bool write(const QByteArray& bytes);
    // What the link has written so far, without waiting.
    QByteArray readAvailable();
    // Waits up to timeoutMs for bytes from the link.
    bool waitForReadable(int timeoutMs);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
