/*
 * Reads a parallel port's input register by polling and switches outputs by writing its output
 * register. This object and its polling thread use one shared driver, so addresses set here also
 * steer the thread's reads. The thread posts changed words to this object, where handleIoEvent()
 * takes them, while getActiveInputs() and learnInput() read the register directly. Stored
 * configurations are checked for type, length and address range before their addresses reach the
 * driver.
 */
#include "io/CParallelPortIo.h"

#include "io/CInpOutPort.h"
#include "io/CPortThread.h"
#include "model/IoConfiguration.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Lengths of a complete parallel-port block in the current layout and in the old one.
constexpr int currentLayoutSize = 308;
// The size tells the layouts apart only together with the format test: a block of 300 bytes is
// complete in the old layout but too short for the current one.
constexpr int oldLayoutSize = 296;

bool isCompleteParallelPortConfiguration(const QByteArray& configuration)
{
    if (IoConfiguration::typeCode(configuration) != CRacewayIo::ParallelPort)
        return false;
    const int needed =
        CRacewayIo::isCurrentConfigurationFormat(configuration) ? currentLayoutSize : oldLayoutSize;
    return configuration.size() >= needed;
}

} // namespace

// Input 0 starts with the pattern 127, defaultOpenState. The other constructors leave the patterns
// alone or take them from the configuration.
CParallelPortIo::CParallelPortIo()
{
    setType(ParallelPort);
    createDriverAndThread();
    setInputPattern(0, defaultOpenState);
}

CParallelPortIo::CParallelPortIo(int baseAddress, int inputOffset, int outputOffset)
    : m_baseAddress(baseAddress), m_inputOffset(inputOffset), m_outputOffset(outputOffset)
{
    setType(ParallelPort);
    createDriverAndThread();
}

CParallelPortIo::CParallelPortIo(const QByteArray& configuration)
{
    setType(ParallelPort);
    createDriverAndThread();
    setConfiguration(configuration);
}

// The thread posts events to this object, so it must have ended before the members are destroyed.
CParallelPortIo::~CParallelPortIo()
{
    m_thread.reset(); // stops the thread and waits for it
}

void CParallelPortIo::createDriverAndThread()
{
    m_thread = std::make_unique<CPortThread>();
    m_thread->setReceiver(this);
    passAddressesOn();
}

// The thread passes them to the shared driver, which is this object's driver too.
void CParallelPortIo::passAddressesOn()
{
    m_thread->setBaseAddress(m_baseAddress);
    m_thread->setReadOffset(m_inputOffset);
    m_thread->setWriteOffset(m_outputOffset);
}

// Takes effect at once, even while the thread polls: its next pass reads through the same driver.
// The same holds for the two offsets.
void CParallelPortIo::setBaseAddress(int address)
{
    m_baseAddress = address;
    m_driver->setBaseAddress(address);
}

void CParallelPortIo::setInputOffset(int offset)
{
    m_inputOffset = offset;
    m_driver->setReadOffset(offset);
}

void CParallelPortIo::setOutputOffset(int offset)
{
    m_outputOffset = offset;
    m_driver->setWriteOffset(offset);
}

int CParallelPortIo::baseAddress() const
{
    return m_baseAddress;
}

int CParallelPortIo::inputOffset() const
{
    return m_inputOffset;
}

int CParallelPortIo::outputOffset() const
{
    return m_outputOffset;
}

QBitArray CParallelPortIo::activeInputsFor(uint word)
{
    return activeInputsForWord(word);
}

QBitArray CParallelPortIo::getActiveInputs()
{
    return activeInputsFor(static_cast<uint>(m_driver->readPort()));
}

// The register is written as a whole, so the rule first changes the kept output word and then the
// full word goes out, carrying the state of the other outputs with it.
void CParallelPortIo::setOutput(int output, bool on)
{
    applyOutputWordRule(output, on);
    m_driver->writePort(static_cast<int>(outputWord()));
}

// Takes the word present at the moment of the call, so the sensor must be active while this runs.
// The cast is the same as in the thread's readWord(), which keeps learned patterns comparable with
// polled words.
uint CParallelPortIo::learnInput(int input)
{
    return setInputPattern(input, static_cast<uint>(m_driver->readPort()));
}

CRacewayIo::LearnState CParallelPortIo::learnState() const
{
    switch (m_driver->readAccess()) {
    case CInpOutPort::Access::Usable:
        return LearnState::Readable;
    case CInpOutPort::Access::NoDriver:
        return LearnState::NoDriver;
    case CInpOutPort::Access::NoPort:
        return LearnState::NoDevice;
    case CInpOutPort::Access::NoPermission:
        break;
    }
    // Reached for NoPermission, and as the cautious answer for a value outside the listed cases.
    return LearnState::NoPermission;
}

void CParallelPortIo::start()
{
    // isPolling() is false for a thread that was told to stop but has not ended yet;
    // startPolling() then waits for it and starts it again.
    if (m_thread->isPolling())
        return;
    // The driver is shared, so another user may have set other addresses since they were last
    // passed on.
    passAddressesOn();
    // A problem is only reported; polling starts all the same.
    checkAccess();
    m_thread->startPolling();
}

void CParallelPortIo::reconnect()
{
    checkAccess();
}

void CParallelPortIo::checkAccess()
{
    switch (m_driver->reportAccessProblems()) {
    case CInpOutPort::Access::Usable:
        break;
    case CInpOutPort::Access::NoDriver:
        emit unavailable(Problem::NoDriver);
        break;
    case CInpOutPort::Access::NoPort:
        emit unavailable(Problem::NoDevice);
        break;
    case CInpOutPort::Access::NoPermission:
        emit unavailable(Problem::NoPermission);
        break;
    }
}

void CParallelPortIo::stop()
{
    m_thread->stop();
}

// Can still be true shortly after stop(), which returns without waiting for the last pass.
bool CParallelPortIo::isRunning() const
{
    return m_thread->isRunning();
}

void CParallelPortIo::setConfiguration(const QByteArray& configuration)
{
    if (isCompleteParallelPortConfiguration(configuration)) {
        readConfiguration(configuration);
        // For example, 0x10000 is one above the highest address and is replaced. The offsets are
        // replaced too, since they belong to the rejected base.
        if (m_baseAddress < 0 || m_baseAddress > maxBaseAddress) {
            qDebug() << "Stored parallel-port base address" << m_baseAddress
                     << "is no I/O address; the default parallel port at 0x378 is used";
            m_baseAddress = defaultBaseAddress;
            m_inputOffset = 1;
            m_outputOffset = 0;
        }
    } else {
        const int storedType = IoConfiguration::typeCode(configuration);
        qDebug() << "Interface configuration of type" << storedType << "with"
                 << configuration.size()
                 << "bytes is no complete parallel-port configuration; the default parallel "
                    "port at 0x378 is used";
        readConfiguration(IoConfiguration::defaultParallelPortConfiguration());
        // Set after the default block was read, so that the stored code is the one that remains.
        setType(storedType);
    }
    // Needed after both branches: until then the driver still works with the addresses from
    // before.
    passAddressesOn();
}

// Reads three 32-bit values in the order in which getConfiguration() writes them; both must change
// together or stored blocks become unreadable. The caller checks the length first, because a
// stream that runs out yields zeros and the base address would become 0.
void CParallelPortIo::readConfiguration(const QByteArray& configuration)
{
    qint32 base = 0;
    qint32 inputOffset = 0;
    qint32 outputOffset = 0;
    readConfigurationBlock(
        configuration, OldLayoutPart::AfterOutputMap,
        [&](QDataStream& stream, bool) { stream >> base >> inputOffset >> outputOffset; });
    m_baseAddress = base;
    m_inputOffset = inputOffset;
    m_outputOffset = outputOffset;
}

QByteArray CParallelPortIo::getConfiguration() const
{
    return configurationBlock([this](QDataStream& stream) {
        stream << qint32(m_baseAddress) << qint32(m_inputOffset) << qint32(m_outputOffset);
    });
}

void CParallelPortIo::handleIoEvent(QEvent* event)
{
    handleRawWordEvent(event);
}
