// The fastest-lap viewer over 20,000 and 100,000 stored laps: filling it and changing a filter,
// unsorted and sorted by each kind of column.

#include "database/CDatabase.h"
#include "database/CRacewayList.h"
#include "settings/CKovexRaceAnalyzer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

// Multiplying by 17, which shares no factor with 40, gives each driver a different number in an
// order unlike that of the ids: id 3 becomes "Fahrer 11", as 51 % 40 is 11. Sorting by name
// therefore has real work to do.
void storeNames()
{
    // One transaction for all rows saves a commit per insert.
    QSqlDatabase::database().transaction();
    QSqlQuery insert;
    insert.prepare("INSERT INTO driver (id, name) VALUES (?, ?)");
    for (int id = 0; id < 40; ++id) {
        insert.addBindValue(id);
        insert.addBindValue(QStringLiteral("Fahrer %1").arg((id * 17) % 40));
        insert.exec();
    }
    insert.prepare("INSERT INTO cars (id, name) VALUES (?, ?)");
    for (int id = 0; id < 50; ++id) {
        insert.addBindValue(id);
        insert.addBindValue(QStringLiteral("Fahrzeug %1").arg((id * 13) % 50));
        insert.exec();
    }
    QSqlDatabase::database().commit();
}

// A raceway named after its number of laps, with four lanes.
void storeLaps(int count)
{
    CRacewayList raceways;
    CRaceway raceway;
    raceway.setName(QString::number(count));
    raceway.clearTracks();
    for (int lane = 0; lane < 4; ++lane)
        raceway.addTrack(CRacewayTrack());
    // Loaded back by its new id, because the laps below refer to the raceway and its tracks by
    // their database ids.
    raceway = raceways.loadRaceway(raceways.addRaceway(raceway));
    QSqlDatabase::database().transaction();
    QSqlQuery insert;
    insert.prepare("INSERT INTO fastestLapTimes (carId, driverId, racewayId, trackId, time) "
                   "VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(i % 50);
        insert.addBindValue(i % 40);
        insert.addBindValue(raceway.id());
        insert.addBindValue(raceway.track(i % raceway.numberOfTracks()).id());
        // Times spread over 5000 to 24999 without a repeat within 20,000 laps, as 7919 and 20000
        // share no factor. Lap 3 gets 5000 + 23757 % 20000 = 8757.
        insert.addBindValue(5000 + (i * 7919) % 20000);
        insert.exec();
    }
    QSqlDatabase::database().commit();
}

// Arguments: the number of laps, the column sorted by (-1 none, 1 driver, 2 car, 3 lane, 4 time).
void showLaps(CKovexRaceAnalyzer& viewer, const benchmark::State& state)
{
    // The box is filled before the raceway is chosen by its text, which is the number of laps it
    // was stored with.
    viewer.refill();
    viewer.racewayBox()->setCurrentText(QString::number(state.range(0)));
    if (state.range(1) >= 0)
        viewer.view()->sortByColumn(int(state.range(1)), Qt::AscendingOrder);
}

void lapsAndColumns(benchmark::internal::Benchmark* bench, std::initializer_list<int> columns)
{
    bench->ArgNames({"laps", "sortColumn"})->Unit(benchmark::kMillisecond);
    for (int laps : {20000, 100000}) {
        for (int column : columns)
            bench->Args({laps, column});
    }
}

// A fresh fill keeps the raceway chosen last, like the dialog's.
void BM_FillViewer(benchmark::State& state)
{
    // Viewer, first fill and sorting are set up outside the timed loop.
    CKovexRaceAnalyzer viewer;
    showLaps(viewer, state);
    for (auto _ : state) {
        viewer.refill();
        viewer.racewayBox()->setCurrentText(QString::number(state.range(0)));
    }
    state.counters["rows"] = viewer.shownIds().size();
}
BENCHMARK(BM_FillViewer)->Apply([](benchmark::internal::Benchmark* bench) {
    lapsAndColumns(bench, {-1, 1, 4});
});

// Between any lane and lane 1, so every other change shows all laps.
void BM_RefilterViewer(benchmark::State& state)
{
    CKovexRaceAnalyzer viewer;
    showLaps(viewer, state);
    int lane = 0;
    for (auto _ : state) {
        // Starts with index 1 and then alternates, so each iteration changes the index; setting
        // the same one again would emit no change signal.
        lane = 1 - lane;
        viewer.trackBox()->setCurrentIndex(lane);
    }
    // Rows of the last filter set: lane 1 after an odd number of iterations, any lane after an
    // even one.
    state.counters["rows"] = viewer.shownIds().size();
}
BENCHMARK(BM_RefilterViewer)->Apply([](benchmark::internal::Benchmark* bench) {
    lapsAndColumns(bench, {-1, 1, 2, 3, 4});
});

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which reads it to choose the platform plugin; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // The order matters: the working directory is changed before the database is opened, and the
    // store functions use Qt's default connection, so they come after it.
    CDatabase::instance();
    storeNames();
    storeLaps(20000);
    storeLaps(100000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Released while the application and the temporary folder still exist; both go at the return.
    CDatabase::release();
    return 0;
}
