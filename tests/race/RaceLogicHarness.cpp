/*
 * Builds a race logic around a stored raceway and a fake interface, and records what the logic
 * signals. A test first calls installRaceway(), then create() or startQuickRace(), and afterwards
 * feeds sensor events through send() and cross(). Each event is handled before the call returns,
 * so the trace and the other lists can be checked directly after it. The harness owns the race,
 * while the logic works on a plain pointer to it.
 */
#include "RaceLogicHarness.h"

#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "database/CRacewayList.h"
#include "model/CRaceMember.h"
#include "race/CRaceStart.h"

#include <QTimer>

RaceLogicHarness::RaceLogicHarness() = default;

RaceLogicHarness::~RaceLogicHarness()
{
    // The logic goes first because it was given a pointer to the race.
    m_logic.reset();
    delete m_race;
}

CRaceway RaceLogicHarness::installRaceway(const RacewayOptions& options)
{
    CRaceway raceway;
    raceway.setName(QStringLiteral("Testbahn"));
    raceway.clearTracks();
    for (int i = 0; i < options.lanes; ++i) {
        CRacewayTrack track;
        track.setLength(options.trackLength);
        raceway.addTrack(track);
    }
    raceway.setChaosButtonAvailable(options.chaosButton);
    raceway.setPwrOffFeatureAvailable(options.powerSwitching);
    raceway.setExternalLightsAvailable(options.lights);
    raceway.setChaosPhaseOutputAvailable(options.chaosOutput);
    raceway.setRaceEndOutputAvailable(options.raceEndOutput);
    raceway.setNumberOfSectors(options.sectors);
    raceway.setFuelSensorSetup(options.fuelSensorSetup);
    raceway.setMinTime(options.minTime);
    if (options.controlUnit)
        raceway.setIoSettings(QByteArray("\0\0\0\5", 4));

    CRacewayList list;
    const int id = list.addRaceway(raceway);
    // The row is looked up by id, so nothing depends on where the list puts a new raceway.
    for (int row = 0; row < list.count(); ++row) {
        if (list.raceway(row).id() == id)
            list.setCurrentRaceway(row);
    }
    return list.currentRaceway();
}

CCar RaceLogicHarness::storedCar(const QString& name)
{
    CCarList list;
    CCar car;
    car.setName(name);
    list.addCar(car);
    // Read back from the list, since the local object was filled in before it was stored.
    return list.car(CCarList::rowOfCarName(name));
}

CDriver RaceLogicHarness::storedDriver(const QString& name)
{
    CDriverList list;
    CDriver driver;
    driver.setName(name);
    list.addDriver(driver);
    return list.driver(CDriverList::rowOfDriverName(name));
}

void RaceLogicHarness::create(const CRaceSettings& settings, const QVector<CDriver>& drivers,
                              const QVector<CCar>& cars, bool reportsCrossings)
{
    m_reportsCrossings = reportsCrossings;
    m_race = new CRace(settings);
    // Drivers and cars are paired by index, and the longer list's surplus is left out: three
    // drivers and two cars give two members.
    for (int i = 0; i < drivers.size() && i < cars.size(); ++i)
        m_race->addRaceMember(drivers.at(i), cars.at(i));
    m_logic = std::make_unique<CRaceLogic>(&m_settings, m_race);
    m_logic->setIoStopTimeout(200);
    // The logic takes ownership of each interface, while m_io keeps a plain pointer to the newest
    // one. The creator has to be set before adaptToRaceway() so that the fake is used.
    m_logic->setIoCreator([this](const CRaceway&) {
        auto io = std::make_unique<FakeRacewayIo>();
        io->setReportsCrossings(m_reportsCrossings);
        m_io = io.get();
        return std::unique_ptr<CRacewayIo>(std::move(io));
    });
    // Connected before the adaptation so that signals sent during it are recorded too.
    connectRecorder();
    m_logic->adaptToRaceway();
}

CRaceLogic& RaceLogicHarness::startQuickRace(const CRaceSettings& settings, bool reportsCrossings)
{
    create(settings, {}, {}, reportsCrossings);
    m_logic->vStartQuickRace(m_race);
    return *m_logic;
}

void RaceLogicHarness::deleteRace()
{
    delete m_race;
    // Cleared so that the destructor does not delete the race again and member() answers null.
    m_race = nullptr;
}

// Turns signals into short tokens in one common list, so that a test can compare their order
// across kinds: state 2 becomes "s2" and light action 3 becomes "L3".
void RaceLogicHarness::connectRecorder()
{
    CRaceLogic* logic = m_logic.get();
    connect(logic, &CRaceLogic::phaseStateChanged, this,
            [this](int state) { trace << QStringLiteral("s%1").arg(state); });
    connect(logic, &CRaceLogic::RaceStarted, this, [this] { trace << "started"; });
    connect(logic, &CRaceLogic::RecordedRaceStarted, this, [this] { trace << "recorded"; });
    connect(logic, &CRaceLogic::tournamentRaceStarted, this, [this] { trace << "tournament"; });
    connect(logic, &CRaceLogic::tournamentRaceFinished, this, [this] { trace << "heatDone"; });
    connect(logic, &CRaceLogic::RaceStopped, this, [this] { trace << "stopped"; });
    connect(logic, &CRaceLogic::RaceCancelled, this, [this] { trace << "cancelled"; });
    connect(logic, &CRaceLogic::RacePaused, this, [this] { trace << "paused"; });
    connect(logic, &CRaceLogic::RaceResumed, this, [this] { trace << "resumed"; });
    connect(logic, &CRaceLogic::UpdateLights, this, [this](int action) {
        lights << action;
        trace << QStringLiteral("L%1").arg(action);
    });
    connect(logic, &CRaceLogic::emitRaceManagementEvent, this,
            [this](const CRaceManagementProgress& progress) {
                trace << QStringLiteral("wait%1").arg(progress.type());
            });
    connect(logic, &CRaceLogic::RaceEventHappened, this, [this](const CRaceEvent& event) {
        events << event;
        // Every race event is kept in the events list, but only the finish leaves a token in the
        // trace.
        if (event.type() == CRaceEvent::TypeRaceFinished)
            trace << "end";
    });
    connect(logic, &CRaceLogic::raceInfoText, this, [this](const QString& text) {
        if (!text.isEmpty())
            infoTexts << text;
    });
    connect(logic, &CRaceLogic::trackPowerStateChanged, this,
            [this](int track, bool on) { powerChanges << qMakePair(track, on); });
}

void RaceLogicHarness::send(std::initializer_list<int> inputs, int timeStamp)
{
    m_io->sendDriveThrough(FakeRacewayIo::inputs(inputs), timeStamp);
}

void RaceLogicHarness::cross(int lane, int timeStamp)
{
    send({CRacewayIo::trackSensorIndex(lane)}, timeStamp);
    // An interface that reports states needs the release too: a crossing at 1000 is followed by an
    // event without inputs at 1020.
    if (!m_reportsCrossings)
        send({}, timeStamp + 20);
}

void RaceLogicHarness::speedUpCountdown()
{
    // Without a race start there is nothing to speed up.
    if (CRaceStart* start = m_logic->raceStart()) {
        for (QTimer* timer : start->findChildren<QTimer*>()) {
            if (timer->isActive())
                timer->setInterval(5);
        }
    }
}

CRaceMember* RaceLogicHarness::member(int lane) const
{
    return m_race ? m_race->raceMemberRef(lane) : nullptr;
}
