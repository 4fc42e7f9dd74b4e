#include "FakeRacewayIo.h"

#include "database/CRaceList.h"
#include "database/CRacewayList.h"
#include "model/CRace.h"
#include "model/CRaceEvent.h"
#include "model/CRaceMember.h"
#include "model/CRaceSettings.h"
#include "model/CRaceway.h"
#include "model/CSettingsData.h"
#include "race/CRaceLogic.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int lanes = 8;
constexpr int lapMs = 5000;

// GCC 12 at -O2 misreads the inlined QVector appends of the track list as an overflow.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
void installEightLaneRaceway()
{
    CRaceway raceway;
    raceway.setName(QStringLiteral("Langstrecke"));
    raceway.clearTracks();
    for (int i = 0; i < lanes; ++i) {
        CRacewayTrack track;
        track.setLength(2500);
        raceway.addTrack(track);
    }
    CRacewayList list;
    const int id = list.addRaceway(raceway);
    for (int row = 0; row < list.count(); ++row) {
        if (list.raceway(row).id() == id)
            list.setCurrentRaceway(row);
    }
}
#pragma GCC diagnostic pop

// A running eight-lane race without end condition on a fake interface that reports crossings.
struct RunningRace
{
    CSettingsData settings;
    std::unique_ptr<CRace> race;
    std::unique_ptr<CRaceLogic> logic;
    FakeRacewayIo* io = nullptr;
    long long raceEvents = 0;

    explicit RunningRace(int winningCondition = 1)
    {
        CRaceSettings raceSettings;
        raceSettings.setEndType(0);
        raceSettings.setWinningCondition(winningCondition);
        race = std::make_unique<CRace>(raceSettings);
        logic = std::make_unique<CRaceLogic>(&settings, race.get());
        logic->setIoCreator([this](const CRaceway&) {
            auto fake = std::make_unique<FakeRacewayIo>();
            fake->setReportsCrossings(true);
            io = fake.get();
            return std::unique_ptr<CRacewayIo>(std::move(fake));
        });
        QObject::connect(logic.get(), &CRaceLogic::RaceEventHappened,
                         [this](const CRaceEvent&) { ++raceEvents; });
        logic->vStartQuickRace(race.get());
    }

    // Crossing number n: lanes in turn, each lane one lap every five seconds with some spread.
    void crossing(long long n)
    {
        const int lane = static_cast<int>(n % lanes);
        const long long lap = n / lanes;
        const int jitter = static_cast<int>((lap * 37 + lane * 11) % 300);
        const int stamp = static_cast<int>(1000 + lap * lapMs + lane * (lapMs / lanes) + jitter);
        io->sendDriveThrough(FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(lane)}), stamp);
    }
};

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One sensor event through the race logic of an eight-lane race, up to its race events.
void BM_SensorEventEightLanes(benchmark::State& state)
{
    RunningRace run;
    long long n = 0;
    for (auto _ : state)
        run.crossing(n++);
    state.SetItemsProcessed(state.iterations());
    state.counters["raceEventsPerSensorEvent"] =
        static_cast<double>(run.raceEvents - lanes * 4) / static_cast<double>(n);
}
BENCHMARK(BM_SensorEventEightLanes);

// 24 hours, eight lanes, a lap every five seconds each, driven as fast as it goes; then the
// race is finished and stored. The argument is the winning condition that ranks every event:
// 1 most laps, 6 most constant lap times (which keeps every lap time sorted).
void BM_EnduranceRace24h(benchmark::State& state)
{
    constexpr long long totalCrossings = 24LL * 3600 * 1000 / lapMs * lanes;
    constexpr long long chunk = 10000;
    for (auto _ : state) {
        RunningRace run(static_cast<int>(state.range(0)));
        std::vector<double> chunkNs;
        QElapsedTimer total;
        total.start();
        QElapsedTimer part;
        part.start();
        for (long long n = 0; n < totalCrossings; ++n) {
            run.crossing(n);
            if ((n + 1) % chunk == 0) {
                chunkNs.push_back(static_cast<double>(part.nsecsElapsed()) / chunk);
                part.restart();
            }
        }
        const double driveMs = static_cast<double>(total.nsecsElapsed()) / 1e6;

        int laps = 0;
        for (int i = 0; i < lanes; ++i)
            laps += run.race->raceMemberRef(i)->numberOfLaps();

        QElapsedTimer finish;
        finish.start();
        run.logic->vStop();
        const double finishMs = static_cast<double>(finish.nsecsElapsed()) / 1e6;
        QElapsedTimer store;
        store.start();
        const bool stored = run.logic->saveToDatabase(QStringLiteral("24 Stunden"));
        const double storeMs = static_cast<double>(store.nsecsElapsed()) / 1e6;

        std::printf("endurance: %lld sensor events, %d laps, drive %.0f ms, finish %.1f ms, "
                    "store %.0f ms (%s)\n",
                    totalCrossings, laps, driveMs, finishMs, storeMs, stored ? "ok" : "FAILED");
        std::printf("endurance: ns per sensor event by block of %lld events:", chunk);
        for (size_t i = 0; i < chunkNs.size(); ++i)
            std::printf("%s%.0f", i % 7 == 0 ? "\n  " : " ", chunkNs[i]);
        std::printf("\n");

        state.counters["laps"] = laps;
        state.counters["driveMs"] = driveMs;
        state.counters["firstBlockNsPerEvent"] = chunkNs.front();
        state.counters["lastBlockNsPerEvent"] = chunkNs.back();
        state.counters["storeMs"] = storeMs;
        state.counters["peakRssMB"] = static_cast<double>(peakRssKb()) / 1024.0;
        state.counters["stored"] = stored ? 1 : 0;
    }
}
BENCHMARK(BM_EnduranceRace24h)->Arg(1)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The database file goes into a folder of its own.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 1;
    installEightLaneRaceway();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
