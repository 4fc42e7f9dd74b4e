// Cold start of the program: the top-level object built on a database of 1,000 stored races with
// 200,000 laps, until its window is shown and the deferred start has run (Release build,
// offscreen platform, run by hand).

#include "app/CCommandLineOptions.h"
#include "app/CKovexMain.h"
#include "app/CKovexMainDialog.h"
#include "database/CDatabase.h"
#include "database/CRaceList.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The names in storedRace carry no randomness, so each run of the benchmark stores laps with the
// same lengths.
constexpr int races = 1000;
constexpr int members = 4;
constexpr int lapsPerMember = 50; // 200 laps a race, 200,000 in all

std::unique_ptr<CRace> storedRace()
{
    auto race = std::make_unique<CRace>(CRaceSettings());
    race->setDateTime(QDateTime::currentDateTime());
    for (int m = 0; m < members; ++m) {
        CDriver driver;
        // Ids start at 1 while m starts at 0: member 0 gets driver, car and track 1, member 3 gets
        // 4.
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
            // Lap lengths stay between 5000 and 5699: for m = 0 the first two laps take 5000 and
            // 5013, so the second one ends at 10013. Each lap starts where the one before it
            // ended.
            stamp += 5000 + (j * 13 + m) % 700;
            lap.setEnd(stamp);
            member->addLap(lap, stamp);
        }
    }
    return race;
}

quint16 freePort()
{
    // Port 0 lets the system pick an unused port. The probe closes when it goes out of scope,
    // which frees the number for the program started with it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void BM_ColdStart(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The change of folder comes before CDatabase::instance(), so files opened by relative path
    // land in the temporary folder.
    QDir::setCurrent(dir.path());
    {
        CDatabase::instance();
        const std::unique_ptr<CRace> race = storedRace();
        CRaceList list;
        for (int i = 0; i < races; ++i) {
            if (!list.storeRace(*race, QStringLiteral("Rennen %1").arg(i))) {
                CDatabase::release();
                state.SkipWithError("the races could not be stored");
                return;
            }
        }
        // Released before the timed loop, so that the program does not start on a database this
        // setup still holds.
        CDatabase::release();
    }

    for (auto _ : state) {
        const CCommandLineOptions options(
            {QStringLiteral("kurvomat"), QStringLiteral("--port"), QString::number(freePort())});
        QElapsedTimer clock;
        clock.start();
        // The clock covers the constructor and the event processing after it, since the deferred
        // part of the start needs a running event loop. The wait has no time limit.
        auto program = std::make_unique<CKovexMain>(nullptr, options);
        while (!program->isStarted())
            QCoreApplication::processEvents();
        // elapsed() gives whole milliseconds and SetIterationTime takes seconds: 250 becomes 0.25.
        state.SetIterationTime(clock.elapsed() / 1000.0);
        state.PauseTiming();
        // The program is destroyed before the next iteration builds its own, so two of them never
        // exist side by side.
        program.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
