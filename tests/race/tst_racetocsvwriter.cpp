// The race CSV export against a file written by hand, and the layout of its column groups.

#include "database/RaceBuilder.h"

#include "race/CRaceToCsvWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The start type, end type, lap count and winning condition are fixed, so a test varies only the
// raceway.
CRaceSettings settingsFor(int tracks, int sectors)
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(2);
    settings.setNumberOfLaps(3);
    settings.setAllMaxRounds(false);
    settings.setWinningCondition(1);
    CRaceway raceway;
    raceway.setName("Keller");
    // Clearing first makes the number of tracks equal to the argument whatever a new CRaceway
    // holds.
    raceway.clearTracks();
    for (int i = 0; i < tracks; ++i)
        raceway.addTrack(CRacewayTrack());
    raceway.setNumberOfSectors(sectors);
    // The raceway is handed over last, once its tracks and sectors are complete.
    settings.setRaceway(raceway);
    return settings;
}

// A file that cannot be opened reads as marker text, so a failed comparison shows it apart from an
// empty file.
QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestRaceToCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void twoMembersWithSectorsMatchTheGoldenFile();
    void columnGroupsFollowTracksAndSectors();
    void timeFormats_data();
    void timeFormats();
    void formulaNamesAreWrittenAsText();

private:
    // Shared by the tests that write files; they use different names, and the directory goes with
    // the test object.
    QTemporaryDir m_dir;
};

void TestRaceToCsvWriter::twoMembersWithSectorsMatchTheGoldenFile()
{
    CRace race(settingsFor(2, 2));
    race.setDateTime(QDateTime(QDate(2023, 5, 4), QTime(8, 15, 30)));
    race.setRaceTime(QTime(0, 2, 5));
    // Each triple holds the sector times of one lap, and the lap time is their sum: 61000 + 500
    // gives a lap of 61500 ms.
    RaceBuilder::addMember(race, "Anna", 1, "Porsche", 1, 1,
                           {{5000, 7345, 0}, {4000, 6500, 0}, {61000, 500, 0}})
        ->setStatus(7);
    // The name has a non-ASCII letter and this member has one lap fewer, so the comparison also
    // covers the encoding and columns of unequal length.
    RaceBuilder::addMember(race, QStringLiteral("Jürgen"), 2, "Ferrari", 2, 2,
                           {{6000, 6000, 0}, {5500, 6501, 0}})
        ->setStatus(6);

    CRaceToCsvWriter writer;
    writer.setTimeFormat(2);
    writer.fillFromRace(&race);
    const QString name = m_dir.filePath("race.csv");
    // Writing has to succeed before the file is read back, and a failure ends the test here.
    QVERIFY(writer.writeToFile(name));
    // The bytes are compared, so separators, line ends and encoding count as much as the values.
    QCOMPARE(contents(name), contents(QStringLiteral(KURVOMAT_TEST_DATA_DIR) +
                                      "/race_two_members_two_sectors.csv"));
}

void TestRaceToCsvWriter::columnGroupsFollowTracksAndSectors()
{
    // Four tracks, three sectors, two members: groups 3 and 4 hold default members.
    CRace race(settingsFor(4, 3));
    RaceBuilder::addMember(race, "Anna", 1, "Porsche", 1, 1, {{1000, 1100, 1200}});
    RaceBuilder::addMember(race, "Bert", 2, "Ferrari", 2, 2, {});
    CRaceToCsvWriter writer;
    writer.setTimeFormat(0);
    writer.fillFromRace(&race);

    // Eleven rows come before the laps, and the longest lap list here has one entry: 11 + 1 = 12.
    QCOMPARE(writer.rowCount(), 12);
    // No date or race time was set, which leaves the value cell empty but present.
    QCOMPARE(writer.row(4), (QStringList{"Startzeit:", ""}));
    QCOMPARE(writer.row(5), (QStringList{"Renndauer:", ""}));
    const QStringList drivers = writer.row(6);
    // A group is one lap column plus three sector columns, so group g starts at 1 + 4 * g: 1, 5, 9
    // and 13. The row ends with the last name and is not padded to the full width of its group,
    // hence 14 cells.
    QCOMPARE(drivers.size(), 14);
    QCOMPARE(drivers.at(1), QStringLiteral("Anna"));
    QCOMPARE(drivers.at(5), QStringLiteral("Bert"));
    QCOMPARE(drivers.at(9), CDriver().name());
    QCOMPARE(drivers.at(13), CDriver().name());
    QCOMPARE(writer.row(8).at(13), QStringLiteral("\"00:00:000\t\""));
    QCOMPARE(writer.row(9), QStringList{"Status:"});
    // Only the row label and the first group are compared.
    QCOMPARE(writer.row(10).mid(0, 5),
             (QStringList{"Rundenzeiten:", "Rundenzeit", "Sektor 1", "Sektor 2", "Sektor 3"}));
    // The lap time is the sum 1000 + 1100 + 1200 = 3300. Bert has no laps, and the row ends after
    // Anna's group.
    QCOMPARE(writer.row(11), (QStringList{"1", "\"00:03:300\t\"", "\"00:01:000\t\"",
                                          "\"00:01:100\t\"", "\"00:01:200\t\""}));
}

// The same lap of 61500 ms is written in each format; a format number without a layout of its own,
// here 7, gives the layout of 2.
void TestRaceToCsvWriter::timeFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("lap");
    QTest::newRow("0: quoted with tab") << 0 << "\"01:01:500\t\"";
    QTest::newRow("1: total seconds, minutes kept") << 1 << "61,500";
    QTest::newRow("2: minutes and comma") << 2 << "01:01,500";
    QTest::newRow("other values as 2") << 7 << "01:01,500";
}

void TestRaceToCsvWriter::timeFormats()
{
    QFETCH(int, format);
    QFETCH(QString, lap);
    CRace race(settingsFor(1, 1));
    RaceBuilder::addMember(race, "Anna", 1, "Porsche", 1, 1, {{61500, 0, 0}});
    CRaceToCsvWriter writer;
    writer.setTimeFormat(format);
    writer.fillFromRace(&race);
    // With a single sector there are no sector columns, so the row is just the lap number and the
    // lap time.
    QCOMPARE(writer.row(11), (QStringList{"1", lap}));
    QCOMPARE(writer.row(8).at(1), lap);
}

void TestRaceToCsvWriter::formulaNamesAreWrittenAsText()
{
    CRaceSettings settings = settingsFor(1, 1);
    // This is a copy, so the renamed raceway must be set again before the race is built from the
    // settings.
    CRaceway raceway = settings.raceway();
    raceway.setName("@Keller");
    settings.setRaceway(raceway);
    CRace race(settings);
    RaceBuilder::addMember(race, "=1+1", 1, "-Blitz", 1, 1, {{61500, 0, 0}});
    CRaceToCsvWriter writer;
    writer.setTimeFormat(1);
    writer.fillFromRace(&race);
    const QString name = m_dir.filePath("formula.csv");
    QVERIFY(writer.writeToFile(name));
    // Splitting at the line feed alone and comparing whole lines also pins that no carriage return
    // precedes it.
    const QList<QByteArray> lines = contents(name).split('\n');
    // A leading apostrophe makes a spreadsheet take a cell beginning with =, - or @ as text. The
    // value() call yields an empty array past the end, so a short file fails the comparison
    // instead of an index check.
    QCOMPARE(lines.value(0), QByteArray("Rennstrecke:;'@Keller"));
    QCOMPARE(lines.value(6), QByteArray("Fahrername:;'=1+1"));
    QCOMPARE(lines.value(7), QByteArray("Fahrzeug:;'-Blitz"));
    // Numbers get no apostrophe, and the decimal comma needs no quotes because the columns are
    // split by semicolons.
    QCOMPARE(lines.value(11), QByteArray("1;61,500"));
}

QTEST_GUILESS_MAIN(TestRaceToCsvWriter)
#include "tst_racetocsvwriter.moc"
