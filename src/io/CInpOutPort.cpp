/*
 * Loads the parallel-port driver library at run time and passes register reads and writes to it.
 * Users take the object from instance() and pair each call with release(); the last release
 * deletes it. The base address and the two offsets are atomics, so one thread can change them
 * while another reads, and an access builds its address from the values it finds at that moment.
 * Null function pointers stand for a missing driver and turn reads and writes into harmless
 * no-ops.
 */
#include "io/CInpOutPort.h"

#include "io/PlatformLibrary.h"

#include <QDebug>
#include <QLibrary>

CInpOutPort* CInpOutPort::s_instance = nullptr;
int CInpOutPort::s_useCount = 0;

CInpOutPort* CInpOutPort::instance()
{
    if (!s_instance)
        s_instance = new CInpOutPort;
    ++s_useCount;
    return s_instance;
}

void CInpOutPort::release()
{
    // A release without a matching instance() is ignored, so the count cannot go negative and
    // upset the next user's count.
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

CInpOutPort::Settings CInpOutPort::settings() const
{
    return Settings{m_baseAddress.load(), m_readOffset.load(), m_writeOffset.load()};
}

void CInpOutPort::restoreSettings(const Settings& settings)
{
    m_baseAddress.store(settings.baseAddress);
    m_readOffset.store(settings.readOffset);
    m_writeOffset.store(settings.writeOffset);
}

CInpOutPort::CInpOutPort()
{
    // The library stays loaded after the QLibrary object is gone.
    QLibrary library;
    // Returning here leaves the function pointers null, which the other methods test as "no
    // driver".
    if (!PlatformLibrary::load(library, QStringLiteral("inpout32"))) {
        qDebug() << "Parallel port driver inpout32 not found; the parallel port is not used:"
                 << library.errorString();
        return;
    }
    m_inp32 = reinterpret_cast<Inp32Function>(library.resolve("Inp32"));
    m_out32 = reinterpret_cast<Out32Function>(library.resolve("Out32"));
    // Only our own build of the driver tells whether an address can be used.
    m_status = reinterpret_cast<StatusFunction>(library.resolve("InpOutPortStatus"));
    // Both functions or neither: if one is missing the other is dropped too, so a port that could
    // only be read is not used at all.
    if (!m_inp32 || !m_out32) {
        qDebug() << "Parallel port driver" << library.fileName()
                 << "lacks Inp32 or Out32; the parallel port is not used";
        m_inp32 = nullptr;
        m_out32 = nullptr;
    }
}

CInpOutPort::~CInpOutPort() = default;

// With base 0x378 and offset 1 this gives 0x379; base 0xFFFF and offset 2 wrap round to 0x0001. An
// address such as 0xD010 comes out as a negative short, but its 16 bits are unchanged, and those
// are what the driver gets.
short CInpOutPort::portAddress(int base, int offset)
{
    // In 16 bits without sign, so no stored value can overflow the sum.
    const auto address =
        static_cast<quint16>(static_cast<quint16>(base) + static_cast<quint16>(offset));
    return static_cast<short>(address);
}

int CInpOutPort::readPort() const
{
    if (!m_inp32)
        return 0;
    return m_inp32(portAddress(m_baseAddress.load(), m_readOffset.load()));
}

void CInpOutPort::writePort(int value) const
{
    if (!m_out32)
        return;
    m_out32(portAddress(m_baseAddress.load(), m_writeOffset.load()),
            static_cast<short>(static_cast<quint16>(value)));
}

void CInpOutPort::setBaseAddress(int address)
{
    m_baseAddress.store(address);
}

void CInpOutPort::setReadOffset(int offset)
{
    m_readOffset.store(offset);
}

void CInpOutPort::setWriteOffset(int offset)
{
    m_writeOffset.store(offset);
}

int CInpOutPort::baseAddress() const
{
    return m_baseAddress.load();
}

int CInpOutPort::readOffset() const
{
    return m_readOffset.load();
}

int CInpOutPort::writeOffset() const
{
    return m_writeOffset.load();
}

bool CInpOutPort::isLoaded() const
{
    return m_inp32 && m_out32;
}

CInpOutPort::Access CInpOutPort::readAccess() const
{
    if (!isLoaded())
        return Access::NoDriver;
    if (!m_status)
        return Access::Usable;
    // Status 0 means usable and 1 no port; any other answer counts as lacking permission, as in
    // reportAccessProblems().
    switch (m_status(portAddress(m_baseAddress.load(), m_readOffset.load()))) {
    case 0:
        return Access::Usable;
    case 1:
        return Access::NoPort;
    default:
        return Access::NoPermission;
    }
}

CInpOutPort::Access CInpOutPort::reportAccessProblems() const
{
    if (!isLoaded())
        return Access::NoDriver;
    if (!m_status)
        return Access::Usable;
    // Loaded once, so both registers are checked against the same base even if another thread
    // changes it meanwhile.
    const int base = m_baseAddress.load();
    // The read register comes first, and the first problem ends the check, so at most one message
    // is written per call.
    for (int offset : {m_readOffset.load(), m_writeOffset.load()}) {
        const short address = portAddress(base, offset);
        // The cast drops the sign, so address 0xD010, negative as a short, is shown as d010.
        const QString hex = QString::number(static_cast<quint16>(address), 16);
        switch (m_status(address)) {
        case 0:
            break;
        case 1:
            qDebug().noquote() << "No parallel port at I/O address 0x" + hex;
            return Access::NoPort;
        default:
            qDebug().noquote() << "No permission to use the parallel port at I/O address 0x" + hex;
            return Access::NoPermission;
        }
    }
    return Access::Usable;
}
