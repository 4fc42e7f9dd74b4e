/*
 * Collects serial port names through a replaceable probe, whose result scan() appends to the list
 * that portNames() returns. The built-in probe tries the device names in number order on Windows;
 * elsewhere it sorts the system's list by a key of leading text and trailing number.
 */
#include "io/CComPortScanner.h"

#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

struct NameKey
{
    QString prefix;
    qint64 number = -1; // -1: no trailing number
};

NameKey keyOf(const QString& name)
{
    // Walks back over the digits at the end: ttyS10 gives the prefix ttyS and the number 10. A
    // name without them, or with a number too large for qint64, keeps -1 and sorts before the
    // numbered names of its prefix.
    int start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    NameKey key;
    key.prefix = name.left(start);
    bool ok = false;
    const qint64 number = name.mid(start).toLongLong(&ok);
    if (ok)
        key.number = number;
    return key;
}

#ifdef Q_OS_WIN
// A port exists when it opens, or when the open fails because it is busy or unwell.
QStringList probeWindowsPorts()
{
    QStringList names;
    for (int n = 1; n <= 255; ++n) {
        // From COM10 on, CreateFileW needs the device prefix before the name.
        const QString device = QStringLiteral("\\\\.\\COM%1").arg(n);
        HANDLE handle =
            CreateFileW(reinterpret_cast<LPCWSTR>(device.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        bool exists = handle != INVALID_HANDLE_VALUE;
        if (exists) {
            // Share mode 0 gives exclusive use, so an open handle would block the port for others.
            CloseHandle(handle);
        } else {
            const DWORD error = GetLastError();
            exists = error == ERROR_ACCESS_DENIED || error == ERROR_GEN_FAILURE ||
                     error == ERROR_SHARING_VIOLATION || error == ERROR_SEM_TIMEOUT;
        }
        if (exists)
            names << QStringLiteral("COM%1").arg(n);
    }
    return names;
}
#endif

} // namespace

CComPortScanner::CComPortScanner() : m_probe(&CComPortScanner::systemPortNames) {}

CComPortScanner::CComPortScanner(PortProbe probe) : m_probe(std::move(probe)) {}

void CComPortScanner::scan()
{
    if (m_probe)
        m_foundPorts << m_probe();
}

QStringList CComPortScanner::portNames() const
{
    return m_foundPorts;
}

QStringList CComPortScanner::systemPortNames()
{
#ifdef Q_OS_WIN
    return probeWindowsPorts();
#else
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports)
        names << port.systemLocation();
    return sortedPortNames(names);
#endif
}

QStringList CComPortScanner::sortedPortNames(QStringList names)
{
    // A stable sort keeps names with equal keys, such as tty1 and tty01, in the order they came.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const NameKey left = keyOf(a);
        const NameKey right = keyOf(b);
        if (left.prefix != right.prefix)
            return left.prefix < right.prefix;
        return left.number < right.number;
    });
    return names;
}
