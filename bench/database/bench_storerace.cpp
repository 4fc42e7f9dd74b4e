// Storing a recorded race of 8 members and 20,000 laps, and reading the fastest-lap display
// model back, on a real kurvomat.db in a temporary folder.

#include "database/CDatabase.h"
#include "database/CFastestLapList.h"
#include "database/CRaceList.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int members = 8;
constexpr int lapsPerMember = 2500; // 20,000 laps in all

std::unique_ptr<CRace> recordedRace()
{
    auto race = std::make_unique<CRace>(CRaceSettings());
    race->setDateTime(QDateTime::currentDateTime());
    for (int m = 0; m < members; ++m) {
        CDriver driver;
        driver.setId(m + 1);
        CCar car;
        car.setId(m + 1);
        race->addRaceMember(driver, car);
        CRaceMember* member = race->raceMemberRef(m);
        CTrack track;
        track.setId(m + 1);
        member->setTrack(track);
        int stamp = 0;
        for (int j = 0; j < lapsPerMember; ++j) {
            CLap lap;
            lap.setStart(stamp);
            // Both sector ends count from the lap's start, as stamp moves on only afterwards. The
            // ranges 1500 to 1799, 3200 to 3499 and 5000 to 5699 do not overlap, so the times
            // always rise within a lap: for m = 0, j = 1 they are 1507, 3211 and 5013 after the
            // start.
            lap.setSector1End(stamp + 1500 + (j * 7 + m) % 300);
            lap.setSector2End(stamp + 3200 + (j * 11 + m) % 300);
            stamp += 5000 + (j * 13 + m) % 700;
            lap.setEnd(stamp);
            member->addLap(lap, stamp);
        }
    }
    return race;
}

// Runs in a folder of its own and holds the database open for the whole benchmark.
class BenchDatabase
{
public:
    BenchDatabase() : m_previous(QDir::currentPath())
    {
        // The folder must change before the database is opened, so that its file is created in the
        // temporary folder.
        QDir::setCurrent(m_dir.path());
        CDatabase::instance();
    }
    ~BenchDatabase()
    {
        // The reverse of the constructor: the database is released first, then the old folder is
        // restored, and only after this body does m_dir remove the temporary folder, which by then
        // is neither in use nor the current one.
        CDatabase::release();
        QDir::setCurrent(m_previous);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

void BM_StoreRecordedRace(benchmark::State& state)
{
    // Declared before the lists, so it is destroyed after them and the database stays open as long
    // as they exist.
    BenchDatabase database;
    const std::unique_ptr<CRace> race = recordedRace();
    CRaceList races;
    for (auto _ : state) {
        if (!races.storeRace(*race, QStringLiteral("Langstrecke")))
            state.SkipWithError("storeRace failed");
    }
    state.counters["laps"] = members * lapsPerMember;
    // kIsRate divides the laps of all iterations, 20,000 each, by the measured time.
    state.counters["laps/s"] = benchmark::Counter(
        double(members * lapsPerMember) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoreRecordedRace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The race's fastest laps as the race engine records them, then the viewer's model; the
// argument is the number of rows already in the table.
void BM_FastestLapDisplayModel(benchmark::State& state)
{
    BenchDatabase database;
    const std::unique_ptr<CRace> race = recordedRace();
    CRaceList races;
    races.storeRace(*race, QStringLiteral("Langstrecke"));
    CFastestLapList laps;
    // The false asks for the existing default connection without trying to open it; BenchDatabase
    // has done that already.
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    // One transaction spans the inserts, up to 20,000 of them, in place of a commit for each row.
    db.transaction();
    for (int i = 0; i < state.range(0); ++i) {
        CFastestLap lap;
        lap.setRacewayId(1);
        lap.setTrackId(1 + i % members);
        // Each row gets a car id of its own from 1000 up, so the rows differ from each other and
        // from the race's cars, which have ids 1 to 8.
        lap.setCarId(1000 + i);
        lap.setDriverId(1 + i % members);
        lap.setTime(4000 + unsigned(i));
        laps.addFastestLap(lap);
    }
    db.commit();
    for (int m = 0; m < members; ++m) {
        const CRaceMember member = race->raceMember(m);
        CFastestLap lap =
            laps.bestLap(1, member.trackId(), member.car().id(), member.driver().id());
        // An id of -1 marks that no lap is stored for this combination, so the member's best lap
        // is added as a new one.
        if (lap.id() == -1) {
            lap.setRacewayId(1);
            lap.setTrackId(member.trackId());
            lap.setCarId(member.car().id());
            lap.setDriverId(member.driver().id());
            lap.setTime(unsigned(member.bestLapTime().msecsSinceStartOfDay()));
            laps.addFastestLap(lap);
        }
    }
    int rows = 0;
    for (auto _ : state) {
        QSqlQueryModel* model = laps.fastestLapDisplayModel(1, -1, -1, -1);
        rows = model->rowCount();
        // Reading a cell of the last row makes the model deliver data. The row exists even with
        // argument 0, because the members' laps were added above.
        benchmark::DoNotOptimize(model->index(rows - 1, 4).data());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FastestLapDisplayModel)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt's SQL drivers are plugins and need an application object; without widgets the core one is
    // enough.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
