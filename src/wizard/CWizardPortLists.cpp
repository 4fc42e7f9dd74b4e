/*
 * Returns lists of port names, from a replacement function if one is set and from the system or a
 * scan otherwise. Each call asks afresh; nothing is cached.
 */
#include "wizard/CWizardPortLists.h"

#include "io/CComPortScanner.h"

#include <QSerialPortInfo>

namespace {

CWizardPortLists::Provider& serialProvider()
{
    // Created on first use, so the provider exists whenever it is first set or asked.
    static CWizardPortLists::Provider provider;
    return provider;
}

CWizardPortLists::Provider& raceControlProvider()
{
    static CWizardPortLists::Provider provider;
    return provider;
}

} // namespace

QStringList CWizardPortLists::serialPorts()
{
    // An empty std::function tests as false and falls through to the system's list.
    if (serialProvider())
        return serialProvider()();
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports)
        names.append(port.portName());
    return names;
}

QStringList CWizardPortLists::raceControlPorts()
{
    if (raceControlProvider())
        return raceControlProvider()();
    CComPortScanner scanner;
    scanner.scan();
    return scanner.portNames();
}

void CWizardPortLists::setSerialPortProvider(Provider provider)
{
    serialProvider() = std::move(provider);
}

void CWizardPortLists::setRaceControlPortProvider(Provider provider)
{
    raceControlProvider() = std::move(provider);
}
