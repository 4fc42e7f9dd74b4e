/*
 * Feeds the polling loop with the parallel port's input register, holding one use of the shared
 * driver from construction to destruction.
 */
#include "io/CPortThread.h"

#include "io/CInpOutPort.h"

CPortThread::CPortThread() : m_driver(CInpOutPort::instance())
{
    // The first poll posts an event only if its word differs from this one.
    m_lastValue = CPortThread::readWord();
}

CPortThread::~CPortThread()
{
    // The loop reads through the driver, so it must end before the driver is released.
    stopAndWait();
    CInpOutPort::release();
}

void CPortThread::setBaseAddress(int address)
{
    m_driver->setBaseAddress(address);
}

void CPortThread::setReadOffset(int offset)
{
    m_driver->setReadOffset(offset);
}

void CPortThread::setWriteOffset(int offset)
{
    m_driver->setWriteOffset(offset);
}

uint CPortThread::readWord()
{
    // The register value widened with sign, as the driver answers it.
    return static_cast<uint>(m_driver->readPort());
}
