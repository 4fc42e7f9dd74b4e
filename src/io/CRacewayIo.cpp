/*
 * Holds what the hardware interfaces share: the pattern and output tables, the rules that turn a
 * raw word into logical inputs, and the configuration format. A raw event enters through
 * customEvent(), goes to the subclass's handleIoEvent(), is turned into a 50-bit array by one of
 * the matching helpers and leaves through postDriveThroughEvent(). Configurations are read and
 * written strictly in sequence, so each reader must consume exactly what its writer produced. Two
 * layouts can be read, but only the current one is written.
 */
#include "io/CRacewayIo.h"

#include "io/CCarreraCuEvent.h"
#include "io/CDriveThroughEvent.h"
#include "io/CRacewayIoEvent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QEvent>

namespace {

// Maps a zero-based number to its table index, or to 0 when out of range. With count 8 and first
// 10, track 7 gives 17 and track 8 gives 0, which is the open state among the inputs and the
// unused entry among the outputs.
int indexInRange(int value, int count, int first)
{
    return value >= 0 && value < count ? first + value : 0;
}

bool isInput(int input)
{
    return input >= 0 && input < CRacewayIo::inputCount;
}

bool isOutput(int output)
{
    return output >= 0 && output < CRacewayIo::outputCount;
}

// QDataStream delivers 0 once the data has run out, so a block that is cut short yields zeros.
quint32 readUInt(QDataStream& stream)
{
    quint32 value = 0;
    stream >> value;
    return value;
}

} // namespace

CRacewayIo::CRacewayIo() : QObject(nullptr), m_pendingInputs(inputCount)
{
    // So that unavailable() can be queued and recorded.
    qRegisterMetaType<CRacewayIo::Problem>();
}

CRacewayIo::~CRacewayIo() = default;

// The receiver is not owned. The QPointer turns null when it is destroyed, and later events are
// then dropped.
void CRacewayIo::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

QObject* CRacewayIo::receiver() const
{
    return m_receiver.data();
}

int CRacewayIo::ioType() const
{
    return m_type;
}

void CRacewayIo::setType(int type)
{
    m_type = type;
}

// An input out of range stores nothing, though the pattern is still returned.
uint CRacewayIo::setInputPattern(int input, uint pattern)
{
    if (isInput(input)) {
        m_inputPatterns[static_cast<size_t>(input)] = pattern;
        if (input == 0)
            m_outputWord = pattern;
    }
    return pattern;
}

uint CRacewayIo::inputPattern(int input) const
{
    return isInput(input) ? m_inputPatterns[static_cast<size_t>(input)] : 0;
}

void CRacewayIo::setOutputMapping(int output, uint mask, bool inverted)
{
    if (isOutput(output))
        m_outputMap[static_cast<size_t>(output)] = {mask, inverted};
}

uint CRacewayIo::outputMask(int output) const
{
    return isOutput(output) ? m_outputMap[static_cast<size_t>(output)].mask : 0;
}

bool CRacewayIo::outputInverted(int output) const
{
    return isOutput(output) && m_outputMap[static_cast<size_t>(output)].inverted;
}

uint CRacewayIo::outputWord() const
{
    return m_outputWord;
}

void CRacewayIo::setOutputWord(uint word)
{
    m_outputWord = word;
}

// With open state 0xFF and pattern 0xFE only bit 0 counts: word 0xFC gives 0x01 & 0x03, active,
// and word 0xFD gives 0x01 & 0x02, inactive. One differing bit is enough for a pattern with
// several. A pattern equal to the open state is never active, so input 0 never is.
bool CRacewayIo::isInputActive(uint pattern, uint word) const
{
    const uint open = m_inputPatterns[0];
    return ((pattern ^ open) & (word ^ open)) != 0;
}

int CRacewayIo::trackSensorIndex(int track)
{
    return indexInRange(track, 8, 1);
}

int CRacewayIo::fuelSensorIndex(int track)
{
    return indexInRange(track, 8, 10);
}

int CRacewayIo::fuelFinishedSensorIndex(int track)
{
    return indexInRange(track, 8, 18);
}

int CRacewayIo::sector2SensorIndex(int track)
{
    return indexInRange(track, 8, 26);
}

int CRacewayIo::sector3SensorIndex(int track)
{
    return indexInRange(track, 8, 34);
}

int CRacewayIo::endSensorIndex(int track)
{
    return indexInRange(track, 8, 42);
}

int CRacewayIo::trackPowerOutputIndex(int track)
{
    return indexInRange(track, 8, 1);
}

// Lights 0 to 4 give outputs 9 to 13; light 5 gives 0, not the green light's 14.
int CRacewayIo::startLightOutputIndex(int light)
{
    return indexInRange(light, 5, 9);
}

// Eight bytes are the type and the marker. An old RaceControl block has box 0's sensitivity and
// delay in the second four: 85 and 25 read as 0x00550019, which is not the marker. The stream is a
// separate one, so the caller's read position stays put.
bool CRacewayIo::isCurrentConfigurationFormat(const QByteArray& configuration)
{
    if (configuration.size() < 8)
        return false;
    QDataStream stream(configuration);
    readUInt(stream);
    return readUInt(stream) == patternsMarker;
}

void CRacewayIo::reconnect() {}

// Only these two event types reach the subclass; handleIoEvent() still has to check which one it
// got before casting.
void CRacewayIo::customEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == CRacewayIoEvent::eventType || type == CCarreraCuEvent::eventType)
        handleIoEvent(event);
    else
        QObject::customEvent(event);
}

QBitArray CRacewayIo::activeInputsForWord(uint word)
{
    // A fresh array, so no bit of an earlier word survives.
    m_pendingInputs = QBitArray(inputCount);
    for (int i = 0; i < inputCount; ++i) {
        if (isInputActive(m_inputPatterns[static_cast<size_t>(i)], word))
            m_pendingInputs.setBit(i);
    }
    return m_pendingInputs;
}

// Plain equality without regard to the open state, so input 0 can be set too, and inputs sharing a
// pattern are all set.
QBitArray CRacewayIo::inputsWithPattern(uint pattern)
{
    m_pendingInputs = QBitArray(inputCount);
    for (int i = 0; i < inputCount; ++i) {
        if (m_inputPatterns[static_cast<size_t>(i)] == pattern)
            m_pendingInputs.setBit(i);
    }
    return m_pendingInputs;
}

QBitArray CRacewayIo::singleActiveInput(int input)
{
    m_pendingInputs = QBitArray(inputCount);
    if (isInput(input))
        m_pendingInputs.setBit(input);
    return m_pendingInputs;
}

QBitArray CRacewayIo::noActiveInputs()
{
    m_pendingInputs = QBitArray(inputCount);
    return m_pendingInputs;
}

// Goes through setInputPattern(), so the output word takes the pattern as well.
void CRacewayIo::fillInputPatterns(uint pattern)
{
    for (int input = 0; input < inputCount; ++input)
        setInputPattern(input, pattern);
}

void CRacewayIo::fillOutputMasks(uint mask)
{
    for (int output = 0; output < outputCount; ++output)
        setOutputMapping(output, mask, false);
}

void CRacewayIo::handleRawWordEvent(QEvent* event)
{
    if (event->type() != CRacewayIoEvent::eventType)
        return;
    const auto* raw = static_cast<const CRacewayIoEvent*>(event);
    postDriveThroughEvent(activeInputsForWord(raw->inputWord), raw->timeStamp);
}

void CRacewayIo::postDriveThroughEvent(const QBitArray& inputs, int timeStamp)
{
    if (m_receiver.isNull())
        return;
    auto* event = new CDriveThroughEvent;
    event->inputs = inputs;
    event->timeStamp = timeStamp;
    // postEvent() takes ownership and delivers later from the event loop, so the event must be on
    // the heap and not be touched afterwards.
    QCoreApplication::postEvent(m_receiver.data(), event);
}

// Changes only the stored word; sending it to the hardware is left to the caller. With mask 0x04
// and an inverted output, switching on clears bit 2 and switching off sets it. An output out of
// range has mask 0 and changes nothing.
uint CRacewayIo::applyOutputWordRule(int output, bool on)
{
    uint mask = outputMask(output);
    if (mask == 0xFFFFFFFFu)
        mask = 0;
    const bool state = outputInverted(output) ? !on : on;
    if (state)
        m_outputWord |= mask;
    else
        m_outputWord &= ~mask;
    return mask;
}

void CRacewayIo::readConfigurationBlock(const QByteArray& configuration, OldLayoutPart oldPlace,
                                        const PartReader& readPart)
{
    QBuffer buffer;
    buffer.setData(configuration);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    // Calling an empty std::function would throw, hence the test.
    const auto part = [&](bool currentLayout) {
        if (readPart)
            readPart(stream, currentLayout);
    };
    readTypeFromStream(stream);
    if (isCurrentConfigurationFormat(configuration)) {
        readInputPatterns(stream);
        readOutputMap(stream);
        part(true);
        readEndMarker(stream);
        return;
    }
    // The old layout has no markers, so the place of the own part must come from the caller; a
    // wrong place would shift everything read after it.
    if (oldPlace == OldLayoutPart::AfterType)
        part(false);
    readOldInputPatterns(stream);
    readOldOutputMap(stream);
    if (oldPlace == OldLayoutPart::AfterOutputMap)
        part(false);
    readOldExtraPatterns(stream);
}

// Without an own part the block has 296 bytes: type 4, marker 4, 50 patterns 200, 16 outputs of 5
// bytes 80, and two more markers 8.
QByteArray CRacewayIo::configurationBlock(const PartWriter& writePart) const
{
    QByteArray configuration;
    QBuffer buffer(&configuration);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    writeTypeToStream(stream);
    writeInputPatterns(stream);
    writeOutputMap(stream);
    if (writePart)
        writePart(stream);
    writeEndMarker(stream);
    return configuration;
}

// Also replaces the type, patterns and output table, as any read of a block does.
QString CRacewayIo::readPortNameConfiguration(const QByteArray& configuration)
{
    QString portName;
    readConfigurationBlock(configuration, OldLayoutPart::AfterType,
                           [&portName](QDataStream& stream, bool) { stream >> portName; });
    return portName;
}

QByteArray CRacewayIo::portNameConfiguration(const QString& portName) const
{
    return configurationBlock([&portName](QDataStream& stream) { stream << portName; });
}

void CRacewayIo::writeTypeToStream(QDataStream& stream) const
{
    stream << qint32(m_type);
}

void CRacewayIo::writeInputPatterns(QDataStream& stream) const
{
    stream << patternsMarker;
    for (uint pattern : m_inputPatterns)
        stream << quint32(pattern);
}

// Starts at 1 because entry 0 is not stored. The closing marker is written even when no own part
// follows.
void CRacewayIo::writeOutputMap(QDataStream& stream) const
{
    for (int output = 1; output < outputCount; ++output) {
        const OutputEntry& entry = m_outputMap[static_cast<size_t>(output)];
        stream << quint32(entry.mask) << entry.inverted;
    }
    stream << typeSpecificMarker;
}

void CRacewayIo::writeEndMarker(QDataStream& stream)
{
    stream << endMarker;
}

void CRacewayIo::readTypeFromStream(QDataStream& stream)
{
    qint32 type = 0;
    stream >> type;
    m_type = type;
}

// The marker must be consumed here to reach the first pattern. A mismatch is only logged and
// reading goes on. The array is filled directly, so the output word is not set from input 0.
void CRacewayIo::readInputPatterns(QDataStream& stream)
{
    if (readUInt(stream) != patternsMarker)
        qDebug() << "Config separator wrong! Config probably not correctly read.";
    for (uint& pattern : m_inputPatterns)
        pattern = readUInt(stream);
}

void CRacewayIo::readOutputMap(QDataStream& stream)
{
    for (int output = 1; output < outputCount; ++output) {
        OutputEntry& entry = m_outputMap[static_cast<size_t>(output)];
        entry.mask = readUInt(stream);
        bool inverted = false;
        stream >> inverted;
        entry.inverted = inverted;
    }
    if (readUInt(stream) != typeSpecificMarker)
        qDebug() << "Config separator typeSpecific wrong! Config probably not correctly read.";
}

void CRacewayIo::readEndMarker(QDataStream& stream)
{
    if (readUInt(stream) != endMarker)
        qDebug() << "Config end marker wrong! Config probably not correctly read.";
}

// The old order is the open state, the chaos button (9), then the lap sensors 1 to 8.
void CRacewayIo::readOldInputPatterns(QDataStream& stream)
{
    m_inputPatterns[0] = readUInt(stream);
    m_inputPatterns[9] = readUInt(stream);
    for (size_t input = 1; input <= 8; ++input)
        m_inputPatterns[input] = readUInt(stream);
}

// Here all 16 masks come first and the 16 flags after them, while the current layout alternates
// mask and flag.
void CRacewayIo::readOldOutputMap(QDataStream& stream)
{
    for (int output = 1; output < outputCount; ++output)
        m_outputMap[static_cast<size_t>(output)].mask = readUInt(stream);
    for (int output = 1; output < outputCount; ++output) {
        bool inverted = false;
        stream >> inverted;
        m_outputMap[static_cast<size_t>(output)].inverted = inverted;
    }
}

// Inputs 10 to 49 stand at the very end of an old block; if it stops before them, they become 0.
void CRacewayIo::readOldExtraPatterns(QDataStream& stream)
{
    for (size_t input = 10; input < inputCount; ++input)
        m_inputPatterns[input] = readUInt(stream);
}
