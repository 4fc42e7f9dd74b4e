/*
 * Measures how long the summary dialog takes to open on a 24-hour race, and how much resident
 * memory that adds. A synthetic race with three sectors per lap is built once, outside the timing,
 * and shared by all iterations. Each iteration creates a fresh dialog, hands it the race, shows
 * and paints it, and reads the process's memory before and after.
 */
#include "app/CRaceSummaryDialog.h"

#include "model/CRace.h"
#include "model/CRaceMember.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <unistd.h>

namespace {

constexpr int members = 8;
constexpr int lapsPerMember = 17280; // 24 hours of 5-second laps

// Resident memory in MB, now (not the peak).
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    // The second field of statm counts resident pages, so it is multiplied by the page size:
    // 25,600 pages of 4096 bytes give about 104.9 MB. A failed read gives 0.0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0.0;
    return fields.at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::unique_ptr<CRace> enduranceRace()
{
    CRaceSettings settings;
    CRaceway raceway = settings.raceway();
    raceway.setNumberOfSectors(3);
    // The changed copy has to be put back before the race is built from these settings.
    settings.setRaceway(raceway);
    auto race = std::make_unique<CRace>(settings);
    for (int m = 0; m < members; ++m) {
        CDriver driver;
        driver.setName(QStringLiteral("Fahrer %1").arg(m + 1));
        CCar car;
        car.setName(QStringLiteral("Auto %1").arg(m + 1));
        race->addRaceMember(driver, car);
        CRaceMember* member = race->raceMemberRef(m);
        int t = 1000;
        for (int lap = 0; lap < lapsPerMember; ++lap) {
            CLap entry;
            entry.setStart(t);
            // Each argument also moves t on, so the sectors join without gaps. For m = 0 the first
            // lap starts at 1000, passes 2700 and 4300 and ends at 5800, where the second starts.
            entry.setSector1End(t += 1700 + (lap * 13 + m) % 300);
            entry.setSector2End(t += 1600 + (lap * 7 + m) % 250);
            entry.setEnd(t += 1500 + (lap * 11 + m) % 200);
            member->addLap(entry, t);
        }
        member->setBestLapIndex(m * 97);
    }
    return race;
}

// From setRace to the dialog shown and painted.
void BM_OpenSummary24h(benchmark::State& state)
{
    const std::unique_ptr<CRace> race = enduranceRace();
    double extraMb = 0.0;
    for (auto _ : state) {
        const double before = residentMb();
        QElapsedTimer timer;
        timer.start();
        CRaceSummaryDialog dialog;
        dialog.setRace(race.get());
        dialog.show();
        QCoreApplication::processEvents();
        // grab() renders the whole dialog, so the painting falls inside the measured time.
        benchmark::DoNotOptimize(dialog.grab());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        // Read while the dialog still exists; the largest growth of all iterations is kept.
        extraMb = std::max(extraMb, residentMb() - before);
        dialog.close();
    }
    state.counters["extra_MB"] = extraMb;
}
BENCHMARK(BM_OpenSummary24h)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
