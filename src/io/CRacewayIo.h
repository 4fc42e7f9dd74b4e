#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QDataStream;
class QEvent;

// The abstract hardware interface of a raceway. It maps the raw input word of the hardware onto
// the 50 logical inputs, keeps the table of the 16 logical outputs and the output word, and posts
// CDriveThroughEvents to one receiver. It lives in the GUI thread; the owner deletes it through a
// CRacewayIo pointer.
//
// Logical inputs: 0 the open state, 1-8 lap sensors, 9 chaos button, 10-17 fuel sensors, 18-25
// fuel-zone end sensors, 26-33 sector-2, 34-41 sector-3, 42-49 end sensors.
// Logical outputs: 1-8 track power, 9-13 red start lights, 14 green, 15 chaos phase, 16 race end.
class CRacewayIo : public QObject
{
    Q_OBJECT

public:
    static constexpr int inputCount = 50;
    static constexpr int outputCount = 17; // entry 0 exists and is never used

    // Interface type codes, stored first in every configuration.
    enum TypeCode
    {
        ParallelPort = 1,
        IoWarrior24 = 2,
        IoWarrior40 = 3,
        RaceControl = 4,
        CarreraCu = 5,
        IoWarrior28 = 6,
        IoWarrior56 = 7,
        IoWarrior100 = 8,
        LtAt2560 = 9
    };

    // Why an interface cannot be used.
    enum class Problem
    {
        NoDriver,     // its driver or library is missing
        NoDevice,     // no device is there (at the configured address)
        NoPermission, // the device is there but may not be used
        NotOpened,    // its serial port did not open
        NotIdentified // the device behind the port does not answer as it should
    };
    Q_ENUM(Problem)

    // Section markers of the configuration block.
    static constexpr quint32 patternsMarker = 0xF102031F;
    static constexpr quint32 typeSpecificMarker = 0xF202032F;
    static constexpr quint32 endMarker = 0xF902039F;

    CRacewayIo();
    ~CRacewayIo() override;

    void setReceiver(QObject* receiver);
    QObject* receiver() const;
    int ioType() const;

    // For input 0 the pattern also becomes the output word. Returns pattern in every case.
    uint setInputPattern(int input, uint pattern);
    uint inputPattern(int input) const;
    void setOutputMapping(int output, uint mask, bool inverted);
    uint outputMask(int output) const;
    bool outputInverted(int output) const;
    uint outputWord() const;

    // Activation rule: active when a bit in which the pattern differs from the open state also
    // differs from it in the word.
    bool isInputActive(uint pattern, uint word) const;

    static int trackSensorIndex(int track);
    static int fuelSensorIndex(int track);
    static int fuelFinishedSensorIndex(int track);
    static int sector2SensorIndex(int track);
    static int sector3SensorIndex(int track);
    static int endSensorIndex(int track);
    static int trackPowerOutputIndex(int track);
    static int startLightOutputIndex(int light);

    // True when the block's second int32 is the patterns marker.
    static bool isCurrentConfigurationFormat(const QByteArray& configuration);

    // Whether learnInput() would read a word from the device now, and why not where the
    // interface knows.
    enum class LearnState
    {
        Readable,
        NoDriver,        // the device library is missing
        NoDevice,        // no device found (no parallel port at the address)
        NoPermission,    // the device is there but may not be used
        NotConnected,    // no port open
        NothingReported, // connected, but the device has not sent an input yet
    };

    virtual QBitArray getActiveInputs() = 0;
    virtual void setOutput(int output, bool on) = 0;
    virtual uint learnInput(int input) = 0;
    virtual LearnState learnState() const { return LearnState::Readable; }
    virtual void start() = 0;
    // Asks the work to end and returns at once; isRunning() answers false once it has ended.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual void setConfiguration(const QByteArray& configuration) = 0;
    virtual QByteArray getConfiguration() const = 0;
    virtual void reconnect();
    virtual void handleIoEvent(QEvent* event) = 0;
    // True when every set bit of a posted CDriveThroughEvent is one crossing (the interface posts
    // single hits); false when the events carry input states, whose rising edges count.
    virtual bool reportsCrossings() const { return false; }
    // True when the device stamps its events on a clock of its own (its timer since power-on),
    // false when they carry CStopWatch::sharedClockMs().
    virtual bool stampsOnOwnClock() const { return false; }

signals:
    // The device's port went away (unplugged, hung up) while it was in use. The Control Unit
    // interface keeps trying to open it again while it runs and reports connectionRestored()
    // when it is back; the others wait for reconnect().
    void connectionLost();
    void connectionRestored();
    // The interface cannot be used: found by reconnect() or start(), or later when the device
    // behind an opened port does not identify itself. Sensor events can still come from the
    // simulator.
    void unavailable(CRacewayIo::Problem problem);

protected:
    void customEvent(QEvent* event) override;

    void setType(int type);
    void setOutputWord(uint word);

    // Each of these replaces the pending inputs and returns a copy. The active inputs of a raw
    // word, for interfaces that read raw words:
    QBitArray activeInputsForWord(uint word);
    // The inputs whose pattern equals pattern (a board pin, a box's sensor word):
    QBitArray inputsWithPattern(uint pattern);
    // Only input active (none for an input outside 0 to 49), or no input at all:
    QBitArray singleActiveInput(int input);
    QBitArray noActiveInputs();

    // Presets every input pattern, and every output entry as not inverted with the mask.
    void fillInputPatterns(uint pattern);
    void fillOutputMasks(uint mask);
    // Raw CRacewayIoEvent to one CDriveThroughEvent for the receiver; other events are ignored.
    void handleRawWordEvent(QEvent* event);
    // Posts a sensor event to the receiver; dropped when there is none.
    void postDriveThroughEvent(const QBitArray& inputs, int timeStamp);
    // Output-word rule; returns the mask used (the all-ones mask counts as no bit).
    uint applyOutputWordRule(int output, bool on);

    // The whole configuration block around the interface's own part. The reader gets the stream
    // and whether the block is in the current layout; in the old layout the own part comes right
    // after the type, or (parallel port) after the output map. A null reader or writer stands for
    // an empty own part.
    enum class OldLayoutPart
    {
        AfterType,
        AfterOutputMap
    };
    using PartReader = std::function<void(QDataStream& stream, bool currentLayout)>;
    using PartWriter = std::function<void(QDataStream& stream)>;
    void readConfigurationBlock(const QByteArray& configuration, OldLayoutPart oldPlace,
                                const PartReader& readPart);
    QByteArray configurationBlock(const PartWriter& writePart) const;
    // A block whose own part is one port name (Control Unit, AT2560); returns the name read.
    QString readPortNameConfiguration(const QByteArray& configuration);
    QByteArray portNameConfiguration(const QString& portName) const;

    // Building blocks of the configuration block.
    void writeTypeToStream(QDataStream& stream) const;
    void writeInputPatterns(QDataStream& stream) const;
    void writeOutputMap(QDataStream& stream) const;
    static void writeEndMarker(QDataStream& stream);
    void readTypeFromStream(QDataStream& stream);
    void readInputPatterns(QDataStream& stream);
    void readOutputMap(QDataStream& stream);
    static void readEndMarker(QDataStream& stream);
    void readOldInputPatterns(QDataStream& stream);
    void readOldOutputMap(QDataStream& stream);
    void readOldExtraPatterns(QDataStream& stream);

private:
    struct OutputEntry
    {
        uint mask = 0;
        bool inverted = false;
    };

    QPointer<QObject> m_receiver;
    int m_type = 0;
    uint m_outputWord = 0;
    std::array<uint, inputCount> m_inputPatterns{};
    std::array<OutputEntry, outputCount> m_outputMap{};
    QBitArray m_pendingInputs;
};
