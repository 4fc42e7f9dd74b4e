#pragma once

#include <QStringList>

#include <functional>

// Lists the serial ports that exist, for the choice of a RaceControl box's port. On Windows it
// probes the device names COM1 to COM255; elsewhere it takes the system's list of serial ports
// (device paths such as /dev/ttyUSB0), in natural order. The probe can be replaced for tests.
class CComPortScanner
{
public:
    using PortProbe = std::function<QStringList()>;

    CComPortScanner();
    explicit CComPortScanner(PortProbe probe);

    // Appends the ports found now; a second scan lists every port again.
    void scan();
    QStringList portNames() const;

    // The system's serial ports in a stable order.
    static QStringList systemPortNames();
    // Names in natural order: a trailing number compares by value, so ttyS2 comes before ttyS10.
    static QStringList sortedPortNames(QStringList names);

private:
    PortProbe m_probe;
    QStringList m_foundPorts;
};
