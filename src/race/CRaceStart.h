#pragma once

#include <QObject>
#include <QString>

class CRaceSettings;

// Gives the start signal of a phase and drives the start lights on the way there.
class CRaceStart : public QObject
{
    Q_OBJECT

public:
    explicit CRaceStart(QObject* parent = nullptr);
    ~CRaceStart() override;

    static CRaceStart* createForRace(const CRaceSettings& settings);
    static CRaceStart* createForTraining(const CRaceSettings& settings);
    static CRaceStart* createForQualifying(const CRaceSettings& settings);

    bool isStarted() const { return m_started; }
    void setStarted(bool started) { m_started = started; }

    virtual QString getDescription() const = 0;

public slots:
    virtual void vStart() = 0;
    virtual void vStop() = 0;

    void vGreenLight();
    void vRedLightOn();
    void vLightsOff();

signals:
    void go();
    void UpdateLights(int iAction);

protected:
    // Lights off, start signal, green light: the order a flying start and the end of a
    // countdown share.
    void giveStartSignal();

private:
    bool m_started = false;
};
