#pragma once

#include "FakeRacewayIo.h"

#include "model/CRace.h"
#include "model/CRaceEvent.h"
#include "model/CRaceSettings.h"
#include "model/CRaceway.h"
#include "model/CSettingsData.h"
#include "race/CRaceLogic.h"

#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <memory>

// A race logic on a raceway stored as the current one in the test's own database, with a fake
// interface in place of the hardware. Records the signals of the logic as a trace of tokens.
class RaceLogicHarness : public QObject
{
    Q_OBJECT

public:
    struct RacewayOptions
    {
        int lanes = 2;
        int trackLength = 1000; // cm
        bool chaosButton = false;
        bool powerSwitching = false;
        bool lights = false;
        bool chaosOutput = false;
        bool raceEndOutput = false;
        int sectors = 1;
        int fuelSensorSetup = 0;
        int minTime = 200;
        // Stored with a Control Unit's interface configuration; the fake interface stays.
        bool controlUnit = false;
    };

    RaceLogicHarness();
    ~RaceLogicHarness() override;

    // Stores the raceway and makes it the current one.
    static CRaceway installRaceway(const RacewayOptions& options);
    // A car and a driver stored in the database, with their ids.
    static CCar storedCar(const QString& name);
    static CDriver storedDriver(const QString& name);

    // A race with these settings and members, and a race logic adapted to the current raceway.
    void create(const CRaceSettings& settings, const QVector<CDriver>& drivers = {},
                const QVector<CCar>& cars = {}, bool reportsCrossings = true);

    // create() with these settings and no stored members, then a quick race started.
    CRaceLogic& startQuickRace(const CRaceSettings& settings = CRaceSettings(),
                               bool reportsCrossings = true);

    CRaceLogic& logic() { return *m_logic; }
    CRace* race() { return m_race; }
    // The interface of the last adaptation; owned by the race logic.
    FakeRacewayIo* io() const { return m_io; }
    // Deletes the race as its owner would.
    void deleteRace();

    // A sensor event with these inputs, handled at once.
    void send(std::initializer_list<int> inputs, int timeStamp);
    // One crossing of a lane's lap sensor; with state reporting followed by the release.
    void cross(int lane, int timeStamp);
    // Lets a running countdown run out within milliseconds instead of seconds.
    void speedUpCountdown();

    CRaceMember* member(int lane) const;

    QStringList trace;
    QVector<CRaceEvent> events;
    QStringList infoTexts;
    QVector<QPair<int, bool>> powerChanges;
    QVector<int> lights;

private:
    void connectRecorder();

    CSettingsData m_settings;
    CRace* m_race = nullptr;
    std::unique_ptr<CRaceLogic> m_logic;
    FakeRacewayIo* m_io = nullptr;
    bool m_reportsCrossings = true;
};
