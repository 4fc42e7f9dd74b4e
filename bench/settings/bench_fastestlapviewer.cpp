// The fastest-lap viewer over 20,000 stored laps: filling it and changing a filter.

#include "database/CDatabase.h"
#include "database/CFastestLapList.h"
#include "database/CRacewayList.h"
#include "settings/CKovexRaceAnalyzer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void storeLaps(int count)
{
    CRacewayList raceways;
    const CRaceway raceway = raceways.currentRaceway();
    QSqlDatabase::database().transaction();
    QSqlQuery insert;
    insert.prepare("INSERT INTO fastestLapTimes (carId, driverId, racewayId, trackId, time) "
                   "VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(i % 50);
        insert.addBindValue(i % 40);
        insert.addBindValue(raceway.id());
        insert.addBindValue(
            raceway.numberOfTracks() > 0 ? raceway.track(i % raceway.numberOfTracks()).id() : 1);
        insert.addBindValue(5000 + (i * 7919) % 20000);
        insert.exec();
    }
    QSqlDatabase::database().commit();
}

void BM_FillViewer(benchmark::State& state)
{
    CKovexRaceAnalyzer viewer;
    for (auto _ : state)
        viewer.refill();
    state.counters["rows"] = viewer.shownIds().size();
}
BENCHMARK(BM_FillViewer)->Unit(benchmark::kMillisecond);

void BM_RefilterViewer(benchmark::State& state)
{
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    int lane = 0;
    for (auto _ : state) {
        lane = (lane + 1) % viewer.trackBox()->count();
        viewer.trackBox()->setCurrentIndex(lane);
    }
    state.counters["lanes"] = viewer.trackBox()->count() - 1;
}
BENCHMARK(BM_RefilterViewer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    CDatabase::instance();
    storeLaps(20000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CDatabase::release();
    return 0;
}
