#include "io/CIoWarriorIo.h"

#include "io/CIoWarriorDevice.h"
#include "io/CIoWarriorThread.h"

#include <QDataStream>
#include <QIODevice>

CIoWarriorIo::CIoWarriorIo()
{
    setUp();
}

CIoWarriorIo::CIoWarriorIo(int type)
{
    setUp();
    setType(type);
}

CIoWarriorIo::CIoWarriorIo(const QByteArray& configuration)
{
    setUp();
    setConfiguration(configuration);
}

CIoWarriorIo::~CIoWarriorIo()
{
    m_thread->stop();
    m_thread->wait();
    m_thread.reset();
    CIoWarriorDevice::release();
}

void CIoWarriorIo::setUp()
{
    setType(IoWarrior24);
    m_device = CIoWarriorDevice::instance();
    setType(CIoWarriorDevice::typeCodeOfProduct(m_device->productCode()));
    m_thread = std::make_unique<CIoWarriorThread>();
    m_thread->setReceiver(this);
    for (int input = 0; input < inputCount; ++input)
        setInputPattern(input, 0xFFFFFFFFu);
    for (int output = 0; output < outputCount; ++output)
        setOutputMapping(output, 0xFFFFFFFFu, false);
}

int CIoWarriorIo::productCode() const
{
    return m_device->productCode();
}

QBitArray CIoWarriorIo::activeInputsFor(uint word)
{
    return activeInputsForWord(word);
}

QBitArray CIoWarriorIo::getActiveInputs()
{
    return activeInputsFor(m_device->readPins());
}

void CIoWarriorIo::setOutput(int output, bool on)
{
    const uint mask = applyOutputWordRule(output, on);
    if (m_thread->isRunning())
        m_thread->queueOutput(outputWord(), mask);
    else
        m_device->writePins(outputWord());
}

uint CIoWarriorIo::learnInput(int input)
{
    return setInputPattern(input, m_device->readPins());
}

void CIoWarriorIo::start()
{
    if (!m_device->isOpen() || m_thread->isRunning())
        return;
    m_thread->startPolling();
}

void CIoWarriorIo::stop()
{
    m_thread->stop();
}

bool CIoWarriorIo::isRunning() const
{
    return m_thread->isRunning();
}

void CIoWarriorIo::setConfiguration(const QByteArray& configuration)
{
    QDataStream stream(configuration);
    if (isCurrentConfigurationFormat(configuration)) {
        readTypeFromStream(stream);
        readInputPatterns(stream);
        readOutputMap(stream);
        readEndMarker(stream);
    } else {
        readTypeFromStream(stream);
        readOldInputPatterns(stream);
        readOldOutputMap(stream);
        readOldExtraPatterns(stream);
    }
}

QByteArray CIoWarriorIo::getConfiguration() const
{
    QByteArray configuration;
    QDataStream stream(&configuration, QIODevice::WriteOnly);
    writeTypeToStream(stream);
    writeInputPatterns(stream);
    writeOutputMap(stream);
    writeEndMarker(stream);
    return configuration;
}

void CIoWarriorIo::handleIoEvent(QEvent* event)
{
    handleRawWordEvent(event);
}
