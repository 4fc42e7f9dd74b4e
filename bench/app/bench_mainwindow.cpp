// A simulated race of eight lanes at 20 crossings a second through the race logic, the main window
// and its lane displays (offscreen): the GUI thread's time per race event in the window and the
// delay from a posted sensor event to its lane repainted.

#include "../../tests/race/FakeRacewayIo.h"

#include "app/CKovexMainDialog.h"
#include "app/CRichLabel.h"
#include "app/CTrackDisplay.h"
#include "database/CRacewayList.h"
#include "io/CDriveThroughEvent.h"
#include "io/CRacewayIo.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "model/CStopWatch.h"
#include "race/CRaceLogic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int lanes = 8;
constexpr int crossingsPerSecond = 20;

// Notes when a lane's laps label is painted.
class PaintWatch : public QObject
{
public:
    // Qt calls a filter before the watched object gets the event, so painted turns true just
    // before the label handles its paint. Returning false lets the event go on to the label; true
    // would swallow the paint.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == target)
            painted = true;
        return false;
    }
    QObject* target = nullptr;
    bool painted = false;
};

void installRaceway()
{
    CRaceway raceway;
    raceway.setName(QStringLiteral("Benchmark"));
    raceway.clearTracks();
    for (int i = 0; i < lanes; ++i) {
        CRacewayTrack track;
        track.setLength(1200);
        raceway.addTrack(track);
    }
    raceway.setNumberOfSectors(1);
    raceway.setMinTime(1);
    CRacewayList list;
    // addRaceway returns an id, but setCurrentRaceway takes a row, so the list is searched for the
    // row that carries this id.
    const int id = list.addRaceway(raceway);
    for (int row = 0; row < list.count(); ++row)
        if (list.raceway(row).id() == id)
            list.setCurrentRaceway(row);
}

void raceThroughTheWindow(benchmark::State& state, int displayType)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    installRaceway();

    CSettingsData settings;
    settings.setDisplayType(displayType);
    settings.setDisplayShowSectorTimes(true);
    settings.setDisplaySpeed(true);
    settings.setDisplayFuel(true);
    // The effects and voices would only measure the audio service of the machine.
    settings.setSoundEnhanced(false);
    for (auto set : {&CSettingsData::setNewBestLapSound, &CSettingsData::setDriveThroughSound,
                     &CSettingsData::setRedLightSound, &CSettingsData::setGreenLightSound,
                     &CSettingsData::setFuelReserveSound, &CSettingsData::setRaceEndSound})
        (settings.*set)(QString());
    CRaceSettings raceSettings;
    raceSettings.setStartType(0);
    // The window and the logic both work on this one object. The inner block ends their lives
    // before the delete at the end of the function, so neither is left with a dangling pointer.
    auto* race = new CRace(raceSettings);
    {
        CKovexMainDialog window(&settings, &raceSettings, race);
        CRaceLogic logic(&settings, race);
        // Set before adaptToRaceway, so that an interface created from there on is the fake one
        // and no hardware is needed.
        logic.setIoCreator([](const CRaceway&) {
            return std::unique_ptr<CRacewayIo>(std::make_unique<FakeRacewayIo>());
        });
        logic.adaptToRaceway();
        QObject::connect(&window, &CKovexMainDialog::raceStartQuickRace, &logic,
                         &CRaceLogic::vStartQuickRace);
        QObject::connect(&logic, &CRaceLogic::RaceStarted, &window,
                         &CKovexMainDialog::vSetUiRaceStarted);

        // The window's own share: the time inside its race-event slot.
        QElapsedTimer clock;
        clock.start();
        qint64 handleStart = 0;
        qint64 handleTotal = 0;
        int handled = 0;
        // Qt runs the slots of a signal in the order they were connected, and within one thread it
        // runs them directly. This lambda, HandleEventRace and the lambda after it therefore
        // follow each other, and the two lambdas bracket the window's work. Changing the order of
        // these three connections would spoil the measurement.
        QObject::connect(&logic, &CRaceLogic::RaceEventHappened, &window,
                         [&](const CRaceEvent&) { handleStart = clock.nsecsElapsed(); });
        QObject::connect(&logic, &CRaceLogic::RaceEventHappened, &window,
                         &CKovexMainDialog::HandleEventRace);
        QObject::connect(&logic, &CRaceLogic::RaceEventHappened, &window, [&](const CRaceEvent&) {
            handleTotal += clock.nsecsElapsed() - handleStart;
            ++handled;
        });

        window.resize(1920, 1080);
        window.show();
        // This fires raceStartQuickRace, which the connection above leads to vStartQuickRace; it
        // must therefore come after the connections and before the first crossing.
        window.quickRaceTrigger();
        QCoreApplication::processEvents();

        PaintWatch watch;
        std::vector<double> delays;
        for (auto _ : state) {
            const int crossings = int(state.range(0));
            for (int n = 0; n < crossings; ++n) {
                // Wait for the next crossing's moment, keeping the event loop running.
                const qint64 due = qint64(n) * 1000000000 / crossingsPerSecond;
                // Crossings are due every 50 ms: n = 10 at 500 ms. The moments count from the
                // start of clock, before the window was shown, so a crossing that is already due
                // goes out without waiting. The product needs 64 bits, as n = 3 already exceeds an
                // int.
                while (clock.nsecsElapsed() < due)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                // The lanes take turns, so at 20 crossings a second each lane is crossed every 400
                // ms.
                const int lane = n % lanes;
                CTrackDisplay* display = window.laneDisplay(lane);
                watch.target = display->lapsLabel();
                watch.painted = false;
                // The filter goes on before the events are posted, so that the repaint they cause
                // cannot be missed, and comes off after it, so that each label carries it only
                // during its own crossing.
                display->lapsLabel()->installEventFilter(&watch);
                // One crossing is two events: the lane's sensor bit set, then all inputs back at
                // their idle state. postEvent hands the events to Qt, which deletes them after
                // delivery, so they must be on the heap and must not be touched afterwards.
                for (bool on : {true, false}) {
                    auto* event = new CDriveThroughEvent;
                    event->inputs = FakeRacewayIo::inputs();
                    if (on)
                        event->inputs.setBit(CRacewayIo::trackSensorIndex(lane));
                    event->timeStamp = CStopWatch::sharedClockMs();
                    QCoreApplication::postEvent(&logic, event);
                }
                const qint64 posted = clock.nsecsElapsed();
                // The wait ends only with a paint of this lane's label, so each crossing has to
                // change something that repaints it. The delay covers the logic, the window's slot
                // and the queued paint.
                while (!watch.painted)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                delays.push_back(double(clock.nsecsElapsed() - posted) / 1e6);
                display->lapsLabel()->removeEventFilter(&watch);
            }
        }
        std::sort(delays.begin(), delays.end());
        // Picks from the sorted delays without interpolating: with 400 values, 0.50 gives index
        // 199 and 0.99 gives index 395. The vector must be sorted first, and delays.back() relies
        // on that too.
        const auto at = [&delays](double q) {
            return delays.empty() ? 0.0 : delays[std::size_t(q * double(delays.size() - 1))];
        };
        // Nanoseconds per event divided by 1000 give microseconds; without any event the counter
        // is 0 instead of a division by zero.
        state.counters["window_us_per_event"] = handled ? double(handleTotal) / handled / 1e3 : 0;
        state.counters["delay_ms_p50"] = at(0.50);
        state.counters["delay_ms_p99"] = at(0.99);
        state.counters["delay_ms_max"] = delays.empty() ? 0.0 : delays.back();
        state.counters["events"] = handled;
        window.setRaceSummaryDialog(nullptr);
    }
    delete race;
    QDir::setCurrent(previous);
}

void BM_RaceThroughMainWindowColumns(benchmark::State& state)
{
    raceThroughTheWindow(state, 0);
}
// 400 crossings at 20 a second take about 20 seconds. A single iteration is required, because the
// due times count from one clock and would all have passed in a second one.
BENCHMARK(BM_RaceThroughMainWindowColumns)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RaceThroughMainWindowTableRows(benchmark::State& state)
{
    raceThroughTheWindow(state, 1);
}
BENCHMARK(BM_RaceThroughMainWindowTableRows)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
