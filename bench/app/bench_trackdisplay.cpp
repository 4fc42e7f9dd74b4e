// What one race event costs the race display: the values of a lane's update put into its
// display, the display repainted, and the lane's announcement handed to its voice.

#include "app/CTrackDisplayClassic.h"
#include "app/CTrackDisplayTableRow.h"
#include "model/CSettingsData.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTime>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int lanes = 8;

CSettingsData displaySettings(int displayType)
{
    CSettingsData settings;
    settings.setDisplayType(displayType);
    settings.setDisplayShowPosition(true);
    settings.setDisplayShowAverageLapTime(true);
    settings.setDisplayShowSectorTimes(true);
    settings.setDisplaySpeed(true);
    settings.setDisplayFuel(true);
    settings.setSoundEnhanced(true);
    settings.setSoundVoiceOutputLaps(true);
    settings.setSoundVoiceOutputLapTime(true);
    settings.setSoundVoiceOutputBestLapTime(false);
    return settings;
}

// Eight lanes as the main window shows them, on screen (offscreen platform).
struct RaceDisplay
{
    explicit RaceDisplay(int displayType) : settings(displaySettings(displayType))
    {
        // The two layout classes are siblings, so the conditional operator needs one side cast to
        // their common base. The displays below need the same cast.
        QBoxLayout* layout = displayType == 0 ? static_cast<QBoxLayout*>(new QHBoxLayout(&window))
                                              : new QVBoxLayout(&window);
        for (int lane = 0; lane < lanes; ++lane) {
            CTrackDisplay* display =
                displayType == 0 ? static_cast<CTrackDisplay*>(new CTrackDisplayClassic(
                                       CTrackDisplay::LaneMode, &settings, &window, 1, 3))
                                 : new CTrackDisplayTableRow(CTrackDisplay::LaneMode, &settings,
                                                             &window, 1, 3, lane + 1);
            // The same preparation for both kinds of display: reset first, then settings and
            // scale, before the display joins the layout.
            display->resetDisplay();
            display->setSettings(&settings);
            display->setScale(24);
            layout->addWidget(display);
            displays.push_back(display);
        }
        // The first layout and paint happen here, so their one-time cost stays out of the measured
        // iterations.
        window.show();
        QCoreApplication::processEvents();
    }

    void raceEvent(int lane, int lap, bool announce)
    {
        CTrackDisplay& d = *displays[std::size_t(lane)];
        // Times run from 5000 to 5996 ms and change with each lap: lap 1 gives 5.001 s, lap 997 is
        // back at 5.000 s. A display that skipped unchanged values would still have work to do.
        const QTime time = QTime(0, 0).addMSecs(5000 + lap % 997);
        d.setLaps(lap);
        d.setLapTime(time);
        d.setBestLapTime(time);
        d.setAverageLapTime(time);
        d.setSector1Time(time);
        d.setSector2Time(time);
        d.setSector3Time(time);
        d.setStatus(4);
        d.setPosition(lane + 1);
        d.setSpeed(2.5);
        // The level stays between 1 and 100: lap 99 gives 1, lap 100 gives 100 again.
        d.setFuelLevelPercent(100 - lap % 100);
        d.setRaceActive(true);
        if (announce)
            d.announce(1);
        // repaint() paints at once, while update() would only queue a paint for an event loop that
        // does not run here. The painting thus counts towards the event that caused it.
        d.repaint();
    }

    // The order of the members matters: settings is built first and destroyed last, so the
    // displays can keep pointing at it. The window owns the displays as its children, and the
    // vector only refers to them.
    CSettingsData settings;
    QWidget window;
    std::vector<CTrackDisplay*> displays;
};

void eventsIntoEightLanes(benchmark::State& state, int displayType)
{
    RaceDisplay display(displayType);
    int lap = 0;
    for (auto _ : state) {
        // One count serves all eight lanes and grows before each round, so no lane gets the same
        // lap number twice in a row.
        ++lap;
        for (int lane = 0; lane < lanes; ++lane)
            display.raceEvent(lane, lap, false);
    }
    // Time per single lane's event (the iteration time covers all eight).
    state.counters["per_event"] =
        benchmark::Counter(double(state.iterations() * lanes),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ClassicEventIntoEachOfEightLanes(benchmark::State& state)
{
    eventsIntoEightLanes(state, 0);
}
BENCHMARK(BM_ClassicEventIntoEachOfEightLanes)->Unit(benchmark::kMillisecond);

void BM_TableRowEventIntoEachOfEightLanes(benchmark::State& state)
{
    eventsIntoEightLanes(state, 1);
}
BENCHMARK(BM_TableRowEventIntoEachOfEightLanes)->Unit(benchmark::kMillisecond);

// The lane's real voice: stop, two texts and play, without waiting for the sound.
void BM_Announcement(benchmark::State& state)
{
    RaceDisplay display(0);
    CTrackDisplay& lane = *display.displays.front();
    // Set once before the loop, so that each announcement starts from the same lap count and lap
    // time.
    lane.setLaps(12);
    lane.setLapTime(QTime(0, 0, 5, 734));
    for (auto _ : state)
        lane.announce(1);
}
BENCHMARK(BM_Announcement)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen from outside is kept, for example to watch the displays on a real screen;
    // offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
