#pragma once

#include "io/CRacewayIo.h"
#include "io/CSharedLinkUse.h"

#include <QString>

#include <array>

class CRaceControl;

// The raceway interface of up to four RaceControl boxes (type 4). It keeps each box's settings,
// stores them in the configuration, hands them to the shared RaceControl link and turns the
// link's raw events into CDriveThroughEvents. An input's pattern is the 16-bit activation word
// of the box sensor it stands for; an input is active when its pattern equals the event's word.
// It has no outputs.
class CRaceControlIo : public CRacewayIo
{
    Q_OBJECT

public:
    static constexpr int boxCount = 4;

    CRaceControlIo();
    explicit CRaceControlIo(int type);
    explicit CRaceControlIo(const QByteArray& configuration);
    ~CRaceControlIo() override;

    QBitArray getActiveInputs() override;
    void setOutput(int output, bool on) override;
    // Stores the link's last activation word as the input's pattern and returns it.
    uint learnInput(int input) override;
    LearnState learnState() const override;
    // Runs only while the link has a port open.
    void start() override;
    void stop() override;
    bool isRunning() const override;
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override;
    void reconnect() override;
    void handleIoEvent(QEvent* event) override;
    bool stampsOnOwnClock() const override { return true; }

    // Each setter stores the value for box 0-3 and hands it to the link, which applies its own
    // limits.
    void setPortName(const QString& name, quint16 box);
    void setSensitivity(quint16 value, quint16 box);
    void setDelay(quint16 value, quint16 box);
    void setPostDelay(quint16 value, quint16 box);
    void setSwapSensors12(bool swap, quint16 box);
    void setSwapSensors34(bool swap, quint16 box);
    QString portName(quint16 box) const;
    quint16 sensitivity(quint16 box) const;
    quint16 delay(quint16 box) const;
    quint16 postDelay(quint16 box) const;
    bool swapSensors12(quint16 box) const;
    bool swapSensors34(quint16 box) const;

private:
    // Says through unavailable() why no box can be used.
    bool checkConnected();
    struct BoxSettings
    {
        quint16 sensitivity = 85;
        quint16 delay = 25;
        quint16 postDelay = 7;
        bool swapSensors12 = false;
        bool swapSensors34 = false;
        QString portName;
    };

    // Stored for boxes 0 to 3 only; the getter answers an empty value for other boxes.
    template <typename Value>
    void storeBoxSetting(quint16 box, Value BoxSettings::*field, const Value& value)
    {
        if (box < boxCount)
            m_boxes[box].*field = value;
    }
    template <typename Value>
    Value boxSetting(quint16 box, Value BoxSettings::*field) const
    {
        return box < boxCount ? m_boxes[box].*field : Value();
    }

    void handBoxSettingsToLink();
    QBitArray activeInputsFor(uint word);

    CSharedLinkUse<CRaceControl> m_link;
    bool m_running = false;
    std::array<BoxSettings, boxCount> m_boxes;
};
