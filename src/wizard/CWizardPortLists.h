#pragma once

#include <QStringList>

#include <functional>

// The serial ports the interface page offers: the system's serial ports for a Control Unit or an
// AT2560 board, the ports found by the port scan for the RaceControl boxes. Tests replace either
// list, to offer a pseudo-terminal or to take a port away as if it were unplugged.
class CWizardPortLists
{
public:
    using Provider = std::function<QStringList()>;

    static QStringList serialPorts();
    static QStringList raceControlPorts();

    // An empty provider goes back to the system's list.
    static void setSerialPortProvider(Provider provider);
    static void setRaceControlPortProvider(Provider provider);
};
