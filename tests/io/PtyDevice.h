#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal for device emulators: the emulator holds the master side, the link under
// test opens the slave device by its path. The slave is kept open here as well, so the master
// never sees a hang-up while the link closes and reopens the port.
//
// The link opens the slave through a name of its own (a symbolic link, unique in the machine),
// never by its /dev/pts number: the serial port's lock file is named after the port name, and a
// pseudo-terminal number is reused by the next test program at once, while the lock of the
// program that had it may still be there (between closing the port and removing the lock, or
// until an ended program is reaped). With the number as name, the next program's port then fails
// to open.
class PtyDevice
{
public:
    PtyDevice();
    ~PtyDevice();
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The name the link opens; gone with hangUp().
    QString slavePath() const { return m_slavePath; }
    QString devicePath() const { return m_devicePath; }
    int masterFd() const { return m_master; }

    // Writes every byte to the master side.
    bool write(const QByteArray& bytes);
    // What the link has written so far, without waiting.
    QByteArray readAvailable();
    // Waits up to timeoutMs for bytes from the link.
    bool waitForReadable(int timeoutMs);
    // Closes both sides, as when the device is unplugged: the link's port is hung up.
    void hangUp();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_devicePath;
};

// A port name that stays the same while the device behind it changes, as a serial adapter that
// is unplugged and plugged in again: a symbolic link, named uniquely, to a pseudo-terminal.
class PtyAlias
{
public:
    PtyAlias();
    ~PtyAlias();
    PtyAlias(const PtyAlias&) = delete;
    PtyAlias& operator=(const PtyAlias&) = delete;

    QString path() const { return m_path; }
    // Points the name at the device's slave side.
    bool pointTo(const PtyDevice& device);

private:
    QString m_path;
};
