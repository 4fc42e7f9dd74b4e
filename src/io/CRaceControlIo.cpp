/*
 * Connects the common raceway interface to the shared RaceControl link. Settings go down: a
 * configuration or a setter fills m_boxes, and the values are passed on to the link, which holds
 * the ports. Events come up: the link's raw events reach handleIoEvent() through the base class's
 * customEvent(), are matched against the learned patterns and are posted on to the receiver.
 * reconnect() opens the ports, so port names have to be set before it; start() merely checks that
 * a port is open.
 */
#include "io/CRaceControlIo.h"

#include "io/CRaceControl.h"
#include "io/CRacewayIoEvent.h"

#include <QDataStream>

CRaceControlIo::CRaceControlIo() : m_link(this)
{
    setType(RaceControl);
    m_link->setReceiver(this);
    QObject::connect(m_link.get(), &CRaceControl::portLost, this, &CRacewayIo::connectionLost);
    // A 16-bit sensor word never equals 32 one bits, so an input that was not learned or
    // configured matches no event. The all-ones output mask likewise counts as no bit.
    fillInputPatterns(0xFFFFFFFFu);
    fillOutputMasks(0xFFFFFFFFu);
}

CRaceControlIo::CRaceControlIo(int type) : CRaceControlIo()
{
    setType(type);
}

// The delegated constructor runs first: the block then replaces the preset type and patterns, and
// handing on the box settings needs the link.
CRaceControlIo::CRaceControlIo(const QByteArray& configuration) : CRaceControlIo()
{
    setConfiguration(configuration);
}

CRaceControlIo::~CRaceControlIo() = default;

// Answers 50 clear bits, because sensor hits arrive only as events through handleIoEvent().
QBitArray CRaceControlIo::getActiveInputs()
{
    return noActiveInputs();
}

void CRaceControlIo::setOutput(int, bool) {}

// Before the first sensor event the word is 0, and 0 would become the pattern; learnState() tells
// that case apart beforehand.
uint CRaceControlIo::learnInput(int input)
{
    return setInputPattern(input, m_link->lastSensorWord());
}

CRacewayIo::LearnState CRaceControlIo::learnState() const
{
    if (!m_link->isLibraryLoaded())
        return LearnState::NoDriver;
    if (!m_link->isConnected())
        return LearnState::NotConnected;
    // A sensor word always carries its event code, so 0 is no word at all.
    if (m_link->lastSensorWord() == 0)
        return LearnState::NothingReported;
    return LearnState::Readable;
}

void CRaceControlIo::start()
{
    if (checkConnected())
        m_running = true;
}

// Leaves the ports open, since the link is shared.
void CRaceControlIo::stop()
{
    m_running = false;
}

bool CRaceControlIo::isRunning() const
{
    return m_running;
}

// Closing first makes connectPorts() work with the port names now set. checkConnected() is called
// for its unavailable() signal; its answer is not needed.
void CRaceControlIo::reconnect()
{
    m_link->disconnectRaceControl();
    m_link->connectPorts();
    checkConnected();
}

bool CRaceControlIo::checkConnected()
{
    if (m_link->isConnected())
        return true;
    emit unavailable(m_link->isLibraryLoaded() ? Problem::NotOpened : Problem::NoDriver);
    return false;
}

QBitArray CRaceControlIo::activeInputsFor(uint word)
{
    return inputsWithPattern(word);
}

void CRaceControlIo::handleIoEvent(QEvent* event)
{
    if (event->type() != CRacewayIoEvent::eventType)
        return;
    const auto* raw = static_cast<const CRacewayIoEvent*>(event);
    // Taken as unsigned so that a count from 2^31 up does not turn negative: 2,400,000,000 ticks
    // at 4800 per second give 500,000,000 ms. Even the largest 32-bit count fits an int after the
    // conversion.
    const quint32 ticks = static_cast<quint32>(raw->timeStamp);
    postDriveThroughEvent(activeInputsFor(raw->inputWord),
                          static_cast<int>(CRaceControl::ticksToMs(ticks)));
}

void CRaceControlIo::setConfiguration(const QByteArray& configuration)
{
    readConfigurationBlock(configuration, OldLayoutPart::AfterType,
                           [this](QDataStream& stream, bool currentLayout) {
                               for (BoxSettings& box : m_boxes) {
                                   // The block holds signed 16-bit values. A stored -1 becomes
                                   // 65535 here, which is above every limit of the link, and
                                   // getConfiguration() writes it back as -1.
                                   qint16 sensitivity = 0;
                                   qint16 delay = 0;
                                   qint16 postDelay = 0;
                                   stream >> sensitivity >> delay >> postDelay;
                                   box.sensitivity = static_cast<quint16>(sensitivity);
                                   box.delay = static_cast<quint16>(delay);
                                   box.postDelay = static_cast<quint16>(postDelay);
                                   // The old layout has no swap flags; they keep their values.
                                   if (currentLayout)
                                       stream >> box.swapSensors12 >> box.swapSensors34;
                                   stream >> box.portName;
                               }
                           });
    // Done after the whole block is read, so the link gets each box's values together with its
    // port name.
    handBoxSettingsToLink();
}

void CRaceControlIo::handBoxSettingsToLink()
{
    for (quint16 box = 0; box < boxCount; ++box) {
        const BoxSettings& settings = m_boxes[box];
        m_link->setBoxSensitivity(settings.sensitivity, box);
        m_link->setBoxDelay(settings.delay, box);
        m_link->setBoxPostDelay(settings.postDelay, box);
        m_link->setBoxPortName(settings.portName, box);
        m_link->setBoxSwapSensors12(settings.swapSensors12, box);
        m_link->setBoxSwapSensors34(settings.swapSensors34, box);
    }
}

// The order and widths must match the current-layout branch of setConfiguration(), as the block
// carries no field names.
QByteArray CRaceControlIo::getConfiguration() const
{
    return configurationBlock([this](QDataStream& stream) {
        for (const BoxSettings& box : m_boxes) {
            stream << qint16(box.sensitivity) << qint16(box.delay) << qint16(box.postDelay)
                   << box.swapSensors12 << box.swapSensors34 << box.portName;
        }
    });
}

void CRaceControlIo::setPortName(const QString& name, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::portName, name);
    m_link->setBoxPortName(name, box);
}

// The value is kept here even when the link ignores it: 140 is above the link's limit of 130, yet
// sensitivity() returns it and the configuration stores it. The delay setters work the same way.
void CRaceControlIo::setSensitivity(quint16 value, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::sensitivity, value);
    m_link->setBoxSensitivity(value, box);
}

void CRaceControlIo::setDelay(quint16 value, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::delay, value);
    m_link->setBoxDelay(value, box);
}

void CRaceControlIo::setPostDelay(quint16 value, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::postDelay, value);
    m_link->setBoxPostDelay(value, box);
}

void CRaceControlIo::setSwapSensors12(bool swap, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::swapSensors12, swap);
    m_link->setBoxSwapSensors12(swap, box);
}

void CRaceControlIo::setSwapSensors34(bool swap, quint16 box)
{
    storeBoxSetting(box, &BoxSettings::swapSensors34, swap);
    m_link->setBoxSwapSensors34(swap, box);
}

QString CRaceControlIo::portName(quint16 box) const
{
    return boxSetting(box, &BoxSettings::portName);
}

quint16 CRaceControlIo::sensitivity(quint16 box) const
{
    return boxSetting(box, &BoxSettings::sensitivity);
}

quint16 CRaceControlIo::delay(quint16 box) const
{
    return boxSetting(box, &BoxSettings::delay);
}

quint16 CRaceControlIo::postDelay(quint16 box) const
{
    return boxSetting(box, &BoxSettings::postDelay);
}

bool CRaceControlIo::swapSensors12(quint16 box) const
{
    return boxSetting(box, &BoxSettings::swapSensors12);
}

bool CRaceControlIo::swapSensors34(quint16 box) const
{
    return boxSetting(box, &BoxSettings::swapSensors34);
}
