#pragma once

#include "model/CRacewayTrack.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QVector>

class CRacewayIo;

// One raceway: its tracks, hardware features, sensor set-up and the configuration of its
// hardware interface, an opaque block that only the io library interprets.
class CRaceway
{
public:
    // Builds an interface object from a configuration block; the caller owns the result.
    using IoFactory = CRacewayIo* (*)(const QByteArray& configuration);

    // The stream form is refused above this many tracks.
    static constexpr int maxTracks = 8;

    // Two default tracks and the default parallel-port configuration; touches no hardware.
    CRaceway();

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int scale() const { return m_scale; }
    void setScale(int scale) { m_scale = scale; }
    quint16 portOpenState() const { return m_portOpenState; }
    void setPortOpenState(quint16 state) { m_portOpenState = state; }
    quint16 chaosButtonState() const { return m_chaosButtonState; }
    void setChaosButtonState(quint16 state) { m_chaosButtonState = state; }
    bool chaosButtonAvailable() const { return m_chaosButtonAvailable; }
    void setChaosButtonAvailable(bool available) { m_chaosButtonAvailable = available; }
    bool chaosPhaseOutputAvailable() const { return m_chaosPhaseOutputAvailable; }
    void setChaosPhaseOutputAvailable(bool available) { m_chaosPhaseOutputAvailable = available; }
    bool raceEndOutputAvailable() const { return m_raceEndOutputAvailable; }
    void setRaceEndOutputAvailable(bool available) { m_raceEndOutputAvailable = available; }
    bool pwrOffFeatureAvailable() const { return m_pwrOffFeatureAvailable; }
    void setPwrOffFeatureAvailable(bool available) { m_pwrOffFeatureAvailable = available; }
    bool externalLightsAvailable() const { return m_externalLightsAvailable; }
    void setExternalLightsAvailable(bool available) { m_externalLightsAvailable = available; }
    bool separateFuelSensorsAvailable() const { return m_separateFuelSensorsAvailable; }
    void setSeparateFuelSensorsAvailable(bool available)
    {
        m_separateFuelSensorsAvailable = available;
    }
    bool startAndEndSensorSeparate() const { return m_startAndEndSensorSeparate; }
    void setStartAndEndSensorSeparate(bool separate) { m_startAndEndSensorSeparate = separate; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QByteArray ioSettings() const { return m_ioSettings; }
    void setIoSettings(const QByteArray& settings) { m_ioSettings = settings; }
    int minTime() const { return m_minTime; }
    void setMinTime(const int& ms) { m_minTime = ms; }
    int fuelSensorSetup() const { return m_fuelSensorSetup; }
    void setFuelSensorSetup(int setup) { m_fuelSensorSetup = setup; }
    int numberOfSectors() const { return m_numberOfSectors; }
    void setNumberOfSectors(int sectors) { m_numberOfSectors = sectors; }

    int numberOfTracks() const { return m_tracks.size(); }
    // Track i; an index outside the list yields the first track, and a raceway without tracks
    // yields a default track.
    CRacewayTrack& track(int i);
    const CRacewayTrack& track(int i) const;
    void addTrack(const CRacewayTrack& track);
    void clearTracks() { m_tracks.clear(); }

    // The registered factory is set by the io library; without one, createIo() answers nullptr.
    static void setIoFactory(IoFactory factory);
    CRacewayIo* createIo() const;
    bool isCarreraCu() const;

    bool operator==(const CRaceway& other) const;
    bool operator!=(const CRaceway& other) const { return !(*this == other); }

    friend QDataStream& operator<<(QDataStream& stream, const CRaceway& raceway);
    friend QDataStream& operator>>(QDataStream& stream, CRaceway& raceway);

private:
    QString m_name;
    int m_scale = 24;
    quint16 m_portOpenState = 127;
    quint16 m_chaosButtonState = 0;
    bool m_chaosButtonAvailable = false;
    bool m_chaosPhaseOutputAvailable = false;
    bool m_raceEndOutputAvailable = false;
    bool m_pwrOffFeatureAvailable = false;
    bool m_externalLightsAvailable = false;
    bool m_separateFuelSensorsAvailable = false;
    bool m_startAndEndSensorSeparate = false;
    int m_id = 0;
    QByteArray m_ioSettings;
    QVector<CRacewayTrack> m_tracks;
    int m_minTime = 200;
    int m_fuelSensorSetup = 0;
    int m_numberOfSectors = 1;
    // Answered by track() when there are no tracks; reset before each use.
    mutable CRacewayTrack m_noTrack;
};
