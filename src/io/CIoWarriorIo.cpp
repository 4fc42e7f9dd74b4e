/*
 * Connects the general interface logic to the shared device object and to a polling thread that
 * reports pin changes back to this object. Direct reads, such as those for learning an input, go
 * straight to the device, while outputs go through the thread, which decides whether to queue or
 * write them. The other constructors first run the default one, so device and thread exist before
 * a type or configuration is applied. The device and the thread each hold a use count, and both
 * must be given back.
 */
#include "io/CIoWarriorIo.h"

#include "io/CIoWarriorDevice.h"
#include "io/CIoWarriorThread.h"

CIoWarriorIo::CIoWarriorIo()
{
    m_device = CIoWarriorDevice::instance();
    // Without a device (product code 0) this is the IO-Warrior 24.
    setType(CIoWarriorDevice::typeCodeOfProduct(m_device->productCode()));
    m_thread = std::make_unique<CIoWarriorThread>();
    m_thread->setReceiver(this);
    fillInputPatterns(0xFFFFFFFFu);
    fillOutputMasks(0xFFFFFFFFu);
}

CIoWarriorIo::CIoWarriorIo(int type) : CIoWarriorIo()
{
    setType(type);
}

CIoWarriorIo::CIoWarriorIo(const QByteArray& configuration) : CIoWarriorIo()
{
    setConfiguration(configuration);
}

CIoWarriorIo::~CIoWarriorIo()
{
    // The thread posts to this object and uses the device, so it must end before this object gives
    // up its count.
    m_thread.reset(); // stops the thread and waits for it
    CIoWarriorDevice::release();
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
    // The rule is applied first, so the word fetched below already contains this change; the mask
    // tells the thread which pins to merge if another word is still waiting.
    const uint mask = applyOutputWordRule(output, on);
    // The thread writes it between two reads, or at once when its loop does not run.
    m_thread->queueOutput(outputWord(), mask);
}

uint CIoWarriorIo::learnInput(int input)
{
    return setInputPattern(input, m_device->readPins());
}

CRacewayIo::LearnState CIoWarriorIo::learnState() const
{
    return m_device->isOpen() ? LearnState::Readable : LearnState::NoDevice;
}

void CIoWarriorIo::start()
{
    // The device check comes first, so its absence is reported; a loop that already polls is left
    // alone.
    if (!checkDevice() || m_thread->isPolling())
        return;
    m_thread->startPolling();
}

void CIoWarriorIo::reconnect()
{
    checkDevice();
}

bool CIoWarriorIo::checkDevice()
{
    if (m_device->isOpen())
        return true;
    // A loaded library without an open device means the device is missing; otherwise the library
    // itself is.
    emit unavailable(m_device->isLibraryLoaded() ? Problem::NoDevice : Problem::NoDriver);
    return false;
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
    readConfigurationBlock(configuration, OldLayoutPart::AfterType, nullptr);
}

QByteArray CIoWarriorIo::getConfiguration() const
{
    return configurationBlock(nullptr);
}

void CIoWarriorIo::handleIoEvent(QEvent* event)
{
    handleRawWordEvent(event);
}
