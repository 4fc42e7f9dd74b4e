/*
 * Checks that a race settings record survives each way it is stored: as a line of text, in the
 * registry, in a settings file and in a data stream. Most tests start from one sample record, send
 * it through a writer and reader, and compare the scalar fields as a list, with fuel, drivers,
 * cars and raceway checked apart. Others feed short, foreign or hostile input and pin down what
 * the record holds afterwards. The executable has a second role: started with a special argument,
 * it only exports the sample to a file, so that a crash there stays in a child process.
 */
#include "StreamHelpers.h"

#include "model/CRaceSettings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

using StreamHelpers::written;

// Every scalar field in declaration order, for comparing whole records.
QVariantList scalars(const CRaceSettings& s)
{
    // The order matters to the tests on cut input: the first 14 entries, up to the worst laps to
    // ignore, are the fields held by samplePrefix and by the short text line, and those tests
    // compare mid(0, 14). A new field placed among them would shift that boundary.
    return {s.startType(),
            s.startDelay(),
            s.startLightsMinDelay(),
            s.startLightsMaxDelay(),
            s.endType(),
            s.endTime(),
            s.numberOfLaps(),
            s.allMaxRounds(),
            s.maxRoundsStopCounting(),
            s.lapsCountDown(),
            s.winningCondition(),
            s.winningTargetTime(),
            s.useTargetTime(),
            s.numOfWorstLapsToIgnore(),
            s.monitorDistanceDriven(),
            s.monitorFastestLap(),
            s.redLightsOnRaceStopped(),
            s.leavePowerOnWhenRaceStopped(),
            s.raceEndSignalAlsoOnChaos(),
            s.trainingType(),
            s.trainingTime(),
            s.trainingNumberOfLaps(),
            s.qualifyingType(),
            s.qualifyingTime(),
            s.qualifyingNumberOfLaps(),
            s.cuKeyPressesOnPauseAndResume(),
            s.useStartConditionToResume()};
}

// A record that differs from the defaults in every scalar field.
CRaceSettings sampleSettings()
{
    // The bytes in samplePrefix and sampleTail and the words in the short text line spell out
    // these same values, so a change here has to be made there too.
    CRaceSettings s;
    s.setStartType(1);
    s.setStartDelay(QTime(0, 0, 7));
    s.setStartLightsMinDelay(300);
    s.setStartLightsMaxDelay(4000);
    s.setEndType(2);
    s.setEndTime(QTime(0, 10, 0));
    s.setNumberOfLaps(30);
    s.setAllMaxRounds(true);
    s.setMaxRoundsStopCounting(false);
    s.setLapsCountDown(true);
    s.setWinningCondition(6);
    s.setWinningTargetTime(QTime(0, 0, 9, 250));
    s.setUseTargetTime(true);
    s.setNumOfWorstLapsToIgnore(2);
    s.setMonitorDistanceDriven(true);
    s.setMonitorFastestLap(false);
    s.setRedLightsOnRaceStopped(true);
    s.setLeavePowerOnWhenRaceStopped(false);
    s.setRaceEndSignalAlsoOnChaos(true);
    s.setTrainingType(1);
    s.setTrainingTime(QTime(0, 2, 0));
    s.setTrainingNumberOfLaps(7);
    s.setQualifyingType(2);
    // Left unset on purpose, so that each format has to carry a missing time: the text line writes
    // "x" and the stream writes FFFFFFFF.
    s.setQualifyingTime(QTime());
    s.setQualifyingNumberOfLaps(9);
    s.setCuKeyPressesOnPauseAndResume(true);
    s.setUseStartConditionToResume(false);

    CFuelSettings fuel;
    fuel.setFuelFunction(2);
    fuel.setTankSize(80.0);
    fuel.setEmptyFuelReaction(3);
    fuel.setEmptyFuelStutterFrequency(7);
    s.setFuelSettings(fuel);
    return s;
}

// The 44 bytes before the drivers of sampleSettings().
const QByteArray samplePrefix = QByteArray::fromHex("00000001" // start type
                                                    "00001B58" // start delay 7000 ms
                                                    "0000012C" // light delay min 300
                                                    "00000FA0" // light delay max 4000
                                                    "00000002" // end type
                                                    "000927C0" // end time 600000 ms
                                                    "0000001E" // laps 30
                                                    "01"
                                                    "00"
                                                    "01"         // all, stop counting, down
                                                    "00000006"   // winning condition
                                                    "00002422"   // target time 9250 ms
                                                    "01"         // use target time
                                                    "00000002"); // worst laps to ignore

// The 31 bytes after the fuel settings of sampleSettings().
const QByteArray sampleTail = QByteArray::fromHex("01"
                                                  "00"
                                                  "01"
                                                  "00"
                                                  "01"       // five flags
                                                  "00000001" // training type
                                                  "00000007" // training laps
                                                  "0001D4C0" // training time 120000 ms
                                                  "00000002" // qualifying type
                                                  "00000009" // qualifying laps
                                                  "FFFFFFFF" // qualifying time unset
                                                  "01"
                                                  "00"); // cu key presses, resume by start

// addTrack() appends to the two tracks that a new raceway already has, which is why the copy test
// counts three. The difference from a default raceway also shows whether a reader touched it.
CRaceway sampleRaceway()
{
    CRaceway raceway;
    raceway.setName("Kellerbahn");
    raceway.setMinTime(1500);
    CRacewayTrack third;
    third.setLength(1234);
    raceway.addTrack(third);
    return raceway;
}

// Cars whose tanks were cut off by the end of the stream are refused by the tank's reader.
void expectRefusedTanks()
{
    // Each call covers a single message, hence one per slot. QtTest fails a test whose expected
    // message does not arrive, so call this only before a read that really refuses all the tanks.
    for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Fuel tank"));
}

// Gives each slot its own values, so a mix-up of slots or of drivers and cars shows: driver ids
// are 10 to 17, car ids 20 to 27 and tank sizes 50.0 to 57.0.
void fillSlots(CRaceSettings& s)
{
    for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
        CDriver driver;
        driver.setName(QStringLiteral("Fahrer %1").arg(slot));
        driver.setId(10 + slot);
        s.setDriver(driver, slot);
        CCar car;
        car.setName(QStringLiteral("Auto %1").arg(slot));
        car.setId(20 + slot);
        CFuelTank tank;
        tank.setTank(50.0 + slot, 5.0);
        car.setTank(tank);
        s.setCar(car, slot);
    }
    s.setRaceway(sampleRaceway());
}

// The argument that makes the test executable the child of exportOverAHostileFile.
constexpr char exportArgument[] = "--export-sample-onto";

// Gives an absolute path in the working directory, so the child process of the export test can use
// the same name.
QString path(const QString& name)
{
    return QDir::current().filePath(name);
}

// The line has 39 words: 14 for the race, 12 for the fuel settings, five flags, three each for
// training and qualifying, and two last flags. Times come in several formats, such as 00:05 for
// the start delay, 00:05:00 for the end time and 00:10:000 for the target time.
const QString defaultLine =
    QStringLiteral("0 00:05 500 2500 0 00:05:00 25 0 0 0 1 00:10:000 0 0 "
                   "0 5 00:04:500 1 00:07:500 20 0:500 100 20 0 00:05:000 5 "
                   "0 0 0 0 0 0 5 01:00 0 5 01:00 0 0");

} // namespace

// QtTest runs the slots in the order they are declared. loadFromEmptyStore has to stay ahead of
// registryRoundTrip, because the latter saves the sample where the former expects to find nothing.
class TestRaceSettings : public QObject
{
    Q_OBJECT

private slots:
    // These are the values of a newly made record. The values used when a stored key is missing
    // differ in places, as loadFromEmptyStore shows with 10 laps instead of 25.
    void defaultRecord()
    {
        const CRaceSettings s;
        const QVariantList expected = {0,
                                       QTime(0, 0, 5),
                                       500u,
                                       2500u,
                                       0,
                                       QTime(0, 5, 0),
                                       25,
                                       false,
                                       false,
                                       false,
                                       1,
                                       QTime(0, 0, 10),
                                       false,
                                       0,
                                       false,
                                       false,
                                       false,
                                       false,
                                       false,
                                       0,
                                       QTime(0, 1, 0),
                                       5,
                                       0,
                                       QTime(0, 1, 0),
                                       5,
                                       false,
                                       false};
        QCOMPARE(scalars(s), expected);
        QVERIFY(s.fuelSettings() == CFuelSettings());
        QVERIFY(s.raceway() == CRaceway());
        QCOMPARE(s.driver(7).id(), 0);
        QCOMPARE(s.car(0).id(), 0);
    }

    void slotIndexOutsideTheEightTracks_data()
    {
        QTest::addColumn<int>("index");
        // The slots run from 0 to 7, so 8 is the first index past the end.
        QTest::newRow("past the end") << 8;
        QTest::newRow("negative") << -1;
    }

    // Reading a slot that does not exist answers a default driver or car, and writing to it does
    // nothing. All eight slots are checked afterwards, since a write gone astray could land in any
    // of them.
    void slotIndexOutsideTheEightTracks()
    {
        QFETCH(int, index);
        CRaceSettings s;
        fillSlots(s);
        QCOMPARE(s.driver(index).id(), 0);
        QCOMPARE(s.car(index).id(), 0);

        CDriver driver;
        driver.setId(99);
        CCar car;
        car.setId(99);
        s.setDriver(driver, index);
        s.setCar(car, index);
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
            QCOMPARE(s.driver(slot).id(), 10 + slot);
            QCOMPARE(s.car(slot).id(), 20 + slot);
        }
    }

    void setSlotTouchesOnlyThatSlot()
    {
        CRaceSettings s;
        CDriver driver;
        driver.setName("Anna");
        driver.setId(3);
        s.setDriver(driver, 3);
        QCOMPARE(s.driver(3).name(), QStringLiteral("Anna"));
        QCOMPARE(s.driver(3).id(), 3);
        for (int slot : {0, 1, 2, 4, 5, 6, 7})
            QCOMPARE(s.driver(slot).id(), 0);
    }

    void copyHoldsEverything()
    {
        CRaceSettings source = sampleSettings();
        fillSlots(source);
        const CRaceSettings copy(source);
        CRaceSettings assigned;
        assigned = source;
        // Runs the same checks on the copied and the assigned record, since the two are made by
        // different operations that could each miss a field.
        for (const CRaceSettings* s :
             std::initializer_list<const CRaceSettings*>{&copy, &assigned}) {
            QCOMPARE(scalars(*s), scalars(source));
            QVERIFY(s->fuelSettings() == source.fuelSettings());
            QVERIFY(s->raceway() == source.raceway());
            QCOMPARE(s->raceway().numberOfTracks(), 3);
            // Slot 5 was filled with a tank of 50.0 + 5, so the tank inside the car must have been
            // copied along.
            QCOMPARE(s->car(5).tank().tankSize(), 55.0);
            QCOMPARE(s->driver(2).name(), QStringLiteral("Fahrer 2"));
        }
    }

    // The setters take numbers outside the known choices as they are, without bounding or refusing
    // them. Code that uses these values as a table index therefore has to check the range itself.
    void valuesOutsideTheTablesAreStored()
    {
        CRaceSettings s;
        s.setWinningCondition(9);
        s.setEndType(5);
        s.setStartType(-1);
        QCOMPARE(s.winningCondition(), 9);
        QCOMPARE(s.endType(), 5);
        QCOMPARE(s.startType(), -1);
    }

    void defaultTextLine()
    {
        const QString line = CRaceSettings().toString();
        QCOMPARE(line, defaultLine);
        QCOMPARE(line.split(' ').size(), 39);

        // Parsing into the sample and not into a new record makes sure that the defaults come from
        // the words of the line and were not there from the start.
        CRaceSettings parsed = sampleSettings();
        parsed.fromString(line);
        QCOMPARE(scalars(parsed), scalars(CRaceSettings()));
        QVERIFY(parsed.fuelSettings() == CFuelSettings());
    }

    // Unset times are written as a word of their own, so every later word keeps its place.
    void textLineRoundTripWithUnsetTimes()
    {
        CRaceSettings s = sampleSettings(); // qualifying time unset
        s.setStartDelay(QTime());
        const QString line = s.toString();
        const QStringList words = line.split(' ');
        QCOMPARE(words.size(), 39);
        // Word 1 is the start delay and word 36 the qualifying time, the two times left unset
        // here. An empty word would not do, because two spaces in a row could be lost or shift the
        // words after them.
        QCOMPARE(words.at(1), QStringLiteral("x"));
        QCOMPARE(words.at(36), QStringLiteral("x"));

        CRaceSettings parsed;
        parsed.fromString(line);
        QCOMPARE(scalars(parsed), scalars(s));
        QVERIFY(parsed.fuelSettings() == s.fuelSettings());
    }

    // The text line carries no drivers, cars or raceway, so reading one must leave those of the
    // record as they were.
    void textLineLeavesSlotsAndRaceway()
    {
        CRaceSettings s;
        fillSlots(s);
        s.fromString(sampleSettings().toString());
        QCOMPARE(s.driver(4).name(), QStringLiteral("Fahrer 4"));
        QCOMPARE(s.car(4).id(), 24);
        QVERIFY(s.raceway() == sampleRaceway());
    }

    // Each time keeps only what its format can hold. The start delay is written as minutes and
    // seconds, so 01:02:03 becomes 02:03 and reads back without its hour; the end time has no
    // milliseconds, so the 500 are lost.
    void textLineTimeFormats()
    {
        CRaceSettings s;
        s.setStartDelay(QTime(1, 2, 3));
        s.setEndTime(QTime(0, 5, 0, 500));
        const QStringList words = s.toString().split(' ');
        QCOMPARE(words.at(1), QStringLiteral("02:03"));
        QCOMPARE(words.at(5), QStringLiteral("00:05:00"));

        CRaceSettings parsed;
        parsed.fromString(s.toString());
        QCOMPARE(parsed.startDelay(), QTime(0, 2, 3));
        QCOMPARE(parsed.endTime(), QTime(0, 5, 0));
    }

    void shortTextLine()
    {
        // Exactly the first 14 words of the sample. The last two are the worst laps to ignore, 2,
        // and then the target time flag, 1. In scalars() and in the data stream the flag comes
        // before the number, so the orders must not be mixed up.
        const QString line = QStringLiteral("1 00:07 300 4000 2 00:10:00 30 1 0 1 6 00:09:250 2 1");
        CRaceSettings s;
        // Both missing fuel numbers are read as zero and then raised to a usable minimum, and each
        // correction logs one message. The messages are expected here because QtTest would
        // otherwise print them, and would fail the test if they stayed away.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
        s.fromString(line);
        const QVariantList first = scalars(s).mid(0, 14);
        QCOMPARE(first, scalars(sampleSettings()).mid(0, 14));

        // Missing words do not leave the defaults in place: numbers become 0, flags false and
        // times null. A default record has 5 training laps, but after this line it has none.
        const CFuelSettings fuel = s.fuelSettings();
        QCOMPARE(fuel.fuelFunction(), 0);
        QCOMPARE(fuel.maxFuelUsageAmount(), 0.0);
        QCOMPARE(fuel.refuelAmount(), 0.0);
        QCOMPARE(fuel.reserveLevel(), 0.0);
        QVERIFY(fuel.refuelInterval().isNull());
        QVERIFY(fuel.emptyFuelPenaltyTime().isNull());
        // Kept usable for the race engine rather than 0.
        QCOMPARE(fuel.tankSize(), CFuelSettings::minTankSize);
        QCOMPARE(fuel.emptyFuelStutterFrequency(), CFuelSettings::minStutterFrequency);

        QVERIFY(!s.monitorDistanceDriven());
        QVERIFY(!s.raceEndSignalAlsoOnChaos());
        QCOMPARE(s.trainingType(), 0);
        QCOMPARE(s.trainingNumberOfLaps(), 0);
        QVERIFY(s.trainingTime().isNull());
        QCOMPARE(s.qualifyingType(), 0);
        QCOMPARE(s.qualifyingNumberOfLaps(), 0);
        QVERIFY(s.qualifyingTime().isNull());
        QVERIFY(!s.cuKeyPressesOnPauseAndResume());
        QVERIFY(!s.useStartConditionToResume());
    }

    void booleanWordOtherThanOneIsTrue()
    {
        QString line = defaultLine;
        QStringList words = line.split(' ');
        // A flag is true for any number other than 0, negative ones included. The words are
        // changed by position, 7 for the eighth and 38 for the last.
        words[7] = "7";   // allMaxRounds
        words[38] = "-2"; // useStartConditionToResume
        CRaceSettings s;
        s.fromString(words.join(' '));
        QVERIFY(s.allMaxRounds());
        QVERIFY(s.useStartConditionToResume());
        // Its word is still 0, which shows that the changed words did not spill over to a
        // neighbouring flag.
        QVERIFY(!s.lapsCountDown());
    }

    void loadFromEmptyStore()
    {
        CRaceSettings s;
        fillSlots(s);
        // Loads over a filled record, so what remains afterwards tells which parts the loader
        // writes and which it leaves alone.
        s.loadFromRegistry();

        CRaceSettings expected;
        // With no stored key the loader falls back to defaults of its own: 10 laps where a new
        // record has 25, and a tank of 20.0.
        expected.setNumberOfLaps(10);
        CFuelSettings fuel;
        fuel.setTankSize(20.0);
        QCOMPARE(scalars(s), scalars(expected));
        QVERIFY(s.fuelSettings() == fuel);
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
            // A missing id loads as -1, unlike the 0 of a driver or car in a new record.
            QCOMPARE(s.driver(slot).id(), -1);
            QCOMPARE(s.car(slot).id(), -1);
            // Only the ids are loaded.
            QCOMPARE(s.driver(slot).name(), QStringLiteral("Fahrer %1").arg(slot));
        }
        QVERIFY(s.raceway() == sampleRaceway());
    }

    // Saves a full record and loads it into a new one. Of the drivers and cars only the ids are
    // stored, so the names come back as those of a default CDriver and CCar, and the raceway is
    // not stored at all.
    void registryRoundTrip()
    {
        CRaceSettings s = sampleSettings();
        fillSlots(s);
        s.saveToRegistry();

        CRaceSettings loaded;
        loaded.loadFromRegistry();
        QCOMPARE(scalars(loaded), scalars(s));
        QVERIFY(loaded.fuelSettings() == s.fuelSettings());
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
            QCOMPARE(loaded.driver(slot).id(), 10 + slot);
            QCOMPARE(loaded.car(slot).id(), 20 + slot);
            QCOMPARE(loaded.driver(slot).name(), CDriver().name());
            QCOMPARE(loaded.car(slot).name(), CCar().name());
        }
        QVERIFY(loaded.raceway() == CRaceway());
    }

    void raceSettingsFile()
    {
        CRaceSettings s = sampleSettings();
        fillSlots(s);
        const QString file = path("export.rsf");
        QVERIFY(s.saveToFile(file));

        // This local hides the written() helper inside the test. Text mode turns line ends into
        // plain \n on each platform, which the searches below rely on.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.startsWith("[DefaultRaceSettings]\n"), qPrintable(text));
        // The groups inside the section are written with a backslash in the key. Slots count from
        // 0 but the keys from 1, so Car8ID belongs to slot 7 and holds 20 + 7 = 27. The line
        // breaks on both sides of each text make sure that a whole line matches and not part of a
        // longer key.
        for (const char* line :
             {"\nstartType=1\n", "\nnumberOfLaps=30\n", "\nallMaxRounds=true\n",
              "\nDefaultDriverList\\Driver1ID=10\n", "\nDefaultCarList\\Car8ID=27\n",
              "\nDefaultFuelSettings\\fuelFunction=2\n",
              "\nDefaultFuelSettings\\emptyFuelStutterFrequency=7\n",
              "\nDefaultDataStorage\\monitorDistanceDriven=true\n",
              "\nTraining\\trainingNumberOfLaps=7\n", "\nQualifying\\qualifyingType=2\n"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QCOMPARE(text.count(QLatin1Char('[')), 1);
        // One sign for each key: 27 scalar fields, 12 fuel settings and 16 ids of drivers and cars
        // make 55. A new stored field changes this number.
        QCOMPARE(text.count(QLatin1Char('=')), 55);

        CRaceSettings loaded;
        loaded.loadFromFile(file);
        QCOMPARE(scalars(loaded), scalars(s));
        QVERIFY(loaded.fuelSettings() == s.fuelSettings());
        QCOMPARE(loaded.car(7).id(), 27);
    }

    void fileWithoutRaceSettingsGivesTheLoadDefaults()
    {
        QFile foreign(path("foreign.rsf"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("[General]\nsomething=else\n");
        foreign.close();

        // A file with other contents and a file that does not exist behave alike: both give the
        // load defaults. The record starts as the sample with 30 laps, so the 10 found afterwards
        // must come from the load.
        for (const QString& file : {path("foreign.rsf"), path("missing.rsf")}) {
            CRaceSettings s = sampleSettings();
            s.loadFromFile(file);
            QCOMPARE(s.numberOfLaps(), 10);
            QCOMPARE(s.startType(), 0);
            QCOMPARE(s.driver(0).id(), -1);
            QCOMPARE(s.fuelSettings().tankSize(), 20.0);
        }
        // Merely asking for a file must not create it.
        QVERIFY(!QFile::exists(path("missing.rsf")));
    }

    // Tells two kinds of bad value apart. Text that cannot be turned into the field's type, such
    // as "abc" for a number or -1 for an unsigned delay, gives the load default and is listed by
    // key. A readable number outside its range is corrected and not listed, and the load still
    // succeeds.
    void hostileFileIsBounded()
    {
        QFile file(path("hostile.rsf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DefaultRaceSettings]\n"
                   "numberOfLaps=abc\n"
                   "startDelay=nonsense\n"
                   "startLightsMaxDelay=-1\n"
                   "DefaultFuelSettings\\tankSize=-50\n"
                   "DefaultFuelSettings\\emptyFuelStutterFrequency=0\n"
                   "DefaultFuelSettings\\fuelFunction=77\n");
        file.close();

        CRaceSettings s;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
        QStringList unreadable;
        QVERIFY(s.loadFromFile(file.fileName(), nullptr, &unreadable));
        // What cannot be read gives its load default; values out of range are bounded.
        QCOMPARE(unreadable, (QStringList{"startDelay", "startLightsMaxDelay", "numberOfLaps"}));
        // The fallbacks are the load defaults, hence 10 laps and not 25. Among the bounded values,
        // a tank of -50 becomes the minimum size, a stutter frequency of 0 becomes 1 and the
        // unknown fuel function 77 becomes 0.
        QCOMPARE(s.numberOfLaps(), 10);
        QCOMPARE(s.startDelay(), QTime(0, 0, 5));
        QCOMPARE(s.startLightsMaxDelay(), 2500u);
        QCOMPARE(s.fuelSettings().tankSize(), CFuelSettings::minTankSize);
        QCOMPARE(s.fuelSettings().emptyFuelStutterFrequency(), 1);
        QCOMPARE(s.fuelSettings().fuelFunction(), 0);
    }

    // Qt reads "@Variant(" values from a data stream; one that claims a list of billions of
    // elements would abort the program. Only the kinds our own files write are let through.
    void streamedValuesOfOtherKindsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a time") << QByteArray("@Variant(\\0\\0\\0\\xf\\0\\0\\x13\\x88)") << true;
        QTest::newRow("an unset time")
            << QByteArray("@Variant(\\0\\0\\0\\xf\\xff\\xff\\xff\\xff)") << true;
        QTest::newRow("a date") << QByteArray("@Variant(\\0\\0\\0\\xe\\0%\\x84\\xe3)") << true;
        QTest::newRow("a local date-time")
            << QByteArray(
                   "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0%\\x84\\xe3\\0\\x38\\xce\\xf8\\0)")
            << true;
        // A leading @@ is how QSettings writes a text that really begins with @, so the value is
        // plain text and no stream is read from it.
        QTest::newRow("a text beginning with @") << QByteArray("@@Variant(\\0\\0\\0\\t)") << true;
        QTest::newRow("the file of the club next door")
            << QByteArray("@Variant(\\0\\0\\0\\x92n0\\a)") << false;
        QTest::newRow("a list of 2^31 elements")
            << QByteArray("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << false;
        // The kind is right but there is a byte left over, so the length is checked as well as the
        // type.
        QTest::newRow("a time one byte too long")
            << QByteArray("@Variant(\\0\\0\\0\\xf\\0\\0\\x13\\x88\\0)") << false;
        // The rows from here on reach the same reader by other spellings: escapes, octal digits,
        // quotes, a list element and a continued line. A plain search of the raw text for one
        // spelling would miss some of them, so the check has to see the values as QSettings would
        // decode them.
        QTest::newRow("@ spelled as an escape")
            << QByteArray("\\x40Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << false;
        QTest::newRow("type spelled in octal")
            << QByteArray("@Variant(\\0\\0\\0\\11\\177\\377\\377\\377)") << false;
        QTest::newRow("in quotes")
            << QByteArray("\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"") << false;
        QTest::newRow("second element of a list")
            << QByteArray("1, @Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << false;
        QTest::newRow("on a continued line")
            << QByteArray("\\\n@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << false;
        QTest::newRow("a date-time with a zone")
            << QByteArray(
                   "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0%\\x84\\xe3\\0\\x38\\xce\\xf8\\x3)")
            << false;
    }

    // Places the value under a known key of an otherwise good file. The refusal covers the whole
    // file and not just that key: loadFromFile() returns false, names the key in the error and
    // leaves the record unchanged.
    void streamedValuesOfOtherKindsAreRefused()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, accepted);
        QFile file(path("club.rsf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DefaultRaceSettings]\nwinningTargetTime=" + value + "\nnumberOfLaps=30\n");
        file.close();

        CRaceSettings s = sampleSettings();
        const int laps = s.numberOfLaps();
        QString error;
        // Expected only for the refused rows, because an expected message that does not arrive
        // fails the test.
        if (!accepted)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("club.rsf refused"));
        QCOMPARE(s.loadFromFile(file.fileName(), &error), accepted);
        if (accepted) {
            QCOMPARE(s.numberOfLaps(), 30);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(s.numberOfLaps(), laps); // the record is left as it was
            QVERIFY2(error.contains("winningTargetTime"), qPrintable(error));
        }
    }

    // An export is a new file: nothing of what the file held before stays in it.
    void exportOverAnExistingFile()
    {
        QFile old(path("old.rsf"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[DefaultRaceSettings]\nnumberOfLaps=99\nforeignKey=1\n"
                  "winningTargetTime=@Variant(\\0\\0\\0\\n\\0\\0\\0\\0)\n[Other]\nkept=yes\n");
        old.close();

        const CRaceSettings s = sampleSettings();
        QVERIFY(s.saveToFile(old.fileName()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray text = old.readAll();
        old.close();
        // The old key and the old section must both be gone; an export that merged into the file
        // would keep them.
        QVERIFY2(!text.contains("foreignKey") && !text.contains("kept") &&
                     !text.contains("[Other]"),
                 text.constData());
        QVERIFY(text.contains("numberOfLaps=30\n"));
        // Saving must not leave helper files behind, so no file named rsf-* or *.lock may remain
        // in the working directory.
        QCOMPARE(QDir::current().entryList({"rsf-*", "*.lock"}, QDir::Files), QStringList());

        CRaceSettings loaded;
        QString error;
        // Reads the result back through the same checks as a foreign file, so an export that its
        // own loader would refuse fails here.
        QVERIFY2(loaded.loadFromFile(old.fileName(), &error), qPrintable(error));
        QCOMPARE(scalars(loaded), scalars(s));
    }

    // The old file is never read: a value made to abort Qt's reader cannot stop an export. Run
    // in a child process, so an abort fails this test and not the whole run.
    void exportOverAHostileFile()
    {
        QFile hostile(path("hostile-export.rsf"));
        QVERIFY(hostile.open(QIODevice::WriteOnly));
        hostile.write("[DefaultRaceSettings]\n"
                      "numberOfLaps=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
        hostile.close();

        QProcess child;
        // Passes the child's error output on to the output of this run, so that its last message
        // before an abort can be seen.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable again. With the program name, the two arguments make argc 3,
        // which main() takes as the request to export and not to test.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(exportArgument), hostile.fileName()});
        QVERIFY(child.waitForFinished(120000));
        // Checked before the exit code, because after a crash the exit code means nothing.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        CRaceSettings loaded;
        QString error;
        QVERIFY2(loaded.loadFromFile(hostile.fileName(), &error), qPrintable(error));
        // The hostile value stood under this key, so the sample's 30 laps show that it has been
        // replaced.
        QCOMPARE(loaded.numberOfLaps(), sampleSettings().numberOfLaps());
    }

    // A made-up file can hold thousands of refused values; the message stays readable.
    void refusalNamesAtMostTenKeys()
    {
        QFile file(path("many.rsf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DefaultRaceSettings]\n");
        // Writes 25 refused values; the message names the first ten and counts the other 25 - 10 =
        // 15.
        for (int key = 1; key <= 25; ++key)
            file.write(QByteArray("key") + QByteArray::number(key) +
                       "=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
        file.close();

        QString error;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("many.rsf refused"));
        QVERIFY(!CRaceSettings().loadFromFile(file.fileName(), &error));
        // The names are expected in the order of the file. Sorted as text, key10 and key11 would
        // come right after key1.
        QVERIFY2(error.contains("(key1, key2, key3, key4, key5, key6, key7, key8, key9, key10 "
                                "und 15 weitere)"),
                 qPrintable(error));
        QVERIFY2(!error.contains("key11"), qPrintable(error));
    }

    // A plain file stands where the path needs a directory, so the write fails whatever rights the
    // user has. saveToFile() has to report this by returning false as well as by its message.
    void unwritableFileIsReported()
    {
        QFile blocker(path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("could not be written"));
        QVERIFY(!CRaceSettings().saveToFile(path("blocker/settings.rsf")));
    }

    void dataStreamMatchesTheLayout()
    {
        CRaceSettings s = sampleSettings();
        fillSlots(s);
        // Puts the expected bytes together in the fixed order of the stream: the 44 bytes, all
        // eight drivers, all eight cars, the raceway, the fuel settings and the 31 bytes at the
        // end. Drivers and cars are not interleaved, and a change in the order would break the
        // exchange with other readers of the layout.
        QByteArray expected = samplePrefix;
        // Nine numbers of four bytes, the times among them, and four flags of three bytes and one
        // byte in a row make 9 * 4 + 4 = 40, and the worst laps add the last four.
        QCOMPARE(samplePrefix.size(), 44);
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot)
            expected += written(s.driver(slot));
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot)
            expected += written(s.car(slot));
        expected += written(s.raceway());
        expected += written(s.fuelSettings());
        // Seven flags of one byte and six numbers of four bytes: 7 + 24 = 31.
        QCOMPARE(sampleTail.size(), 31);
        expected += sampleTail;
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(written(s).toHex(), expected.toHex());
        QByteArray linkBytes;
        QDataStream link(&linkBytes, QIODevice::WriteOnly);
        // A stream set to this version must give the same bytes as the helper, so the layout is
        // tied to version 16 and not to the default of the Qt in use.
        link.setVersion(16);
        link << s;
        QCOMPARE(linkBytes.toHex(), expected.toHex());
    }

    void dataStreamRoundTrip()
    {
        CRaceSettings s = sampleSettings();
        fillSlots(s);
        QDataStream in(written(s));
        CRaceSettings read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Together with the status this shows that the reader takes exactly the bytes the writer
        // gave, no fewer and no more.
        QVERIFY(in.atEnd());
        QCOMPARE(scalars(read), scalars(s));
        QVERIFY(read.fuelSettings() == s.fuelSettings());
        QVERIFY(read.raceway() == s.raceway());
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
            QCOMPARE(read.driver(slot).name(), s.driver(slot).name());
            QCOMPARE(read.driver(slot).id(), s.driver(slot).id());
            QCOMPARE(read.car(slot).name(), s.car(slot).name());
            QCOMPARE(read.car(slot).tank().tankSize(), s.car(slot).tank().tankSize());
        }
    }

    void streamCutAfterTheFixedPart()
    {
        CRaceSettings read = CRaceSettings();
        // The slots are filled first, so the empty names found below must have been written by the
        // failed read and are not left from the start.
        fillSlots(read);
        QDataStream in(samplePrefix);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
        expectRefusedTanks();
        in >> read;
        // The operator goes on after the stream has run out and leaves the failure in the stream's
        // status. A caller has to look there, since the record alone does not tell that it is
        // incomplete.
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        QCOMPARE(scalars(read).mid(0, 14), scalars(sampleSettings()).mid(0, 14));
        for (int slot = 0; slot < CRaceSettings::numberOfSlots; ++slot) {
            QCOMPARE(read.driver(slot).name(), QString());
            QCOMPARE(read.driver(slot).id(), 0);
            QCOMPARE(read.car(slot).name(), QString());
        }
        QVERIFY(!read.monitorDistanceDriven());
        QVERIFY(!read.raceEndSignalAlsoOnChaos());
        QCOMPARE(read.trainingType(), 0);
        QCOMPARE(read.trainingNumberOfLaps(), 0);
        // A time that is cut off reads as midnight here, while a missing word in the text line
        // gives a null time.
        QCOMPARE(read.trainingTime(), QTime(0, 0));
        QCOMPARE(read.qualifyingTime(), QTime(0, 0));
        QVERIFY(!read.useStartConditionToResume());
        QCOMPARE(read.fuelSettings().refuelAmount(), 0.0);
        QCOMPARE(read.fuelSettings().minFuelUsageTime(), QTime(0, 0));
        QCOMPARE(read.fuelSettings().emptyFuelStutterFrequency(), 1);
        QCOMPARE(read.fuelSettings().tankSize(), CFuelSettings::minTankSize);
    }

    // A sender that claims a huge text or sends a zero stutter frequency must not harm us.
    void hostileStream()
    {
        CRaceSettings s = sampleSettings();
        CFuelSettings fuel = s.fuelSettings();
        // The zero gets through to the writer and is corrected only on reading. The message
        // expected below would not come if the value had been bounded before it was streamed.
        fuel.setEmptyFuelStutterFrequency(0);
        fuel.setTankSize(0.0);
        s.setFuelSettings(fuel);
        CRaceSettings read;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
        {
            QDataStream in(written(s));
            in >> read;
            // A value out of range is corrected without marking the stream as broken, so the
            // fields after it are still read.
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QCOMPARE(read.fuelSettings().emptyFuelStutterFrequency(), 1);
        QCOMPARE(read.fuelSettings().tankSize(), CFuelSettings::minTankSize);

        // The first driver's name claims almost 4 GB.
        QByteArray bytes = samplePrefix + QByteArray::fromHex("FFFFFFFE") + QByteArray(64, 'A');
        QDataStream in(bytes);
        // Expected anew, since the first read has used up the earlier ones. This time the values
        // are missing, and they read as zero.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
        expectRefusedTanks();
        in >> read;
        // Only a failure is required, not which one, so the test holds however the stream reports
        // a text that is longer than its data.
        QVERIFY(in.status() != QDataStream::Ok);
        // What was read before the false length stays in the record: the last number of the prefix
        // is there, and the driver's name is empty.
        QCOMPARE(read.numOfWorstLapsToIgnore(), 2);
        QCOMPARE(read.driver(0).name(), QString());
    }
};

// The child of exportOverAHostileFile: exports the sample settings onto the file it is given.
int main(int argc, char** argv)
{
    // Created before either branch, because the tests ask it for the path of the executable and
    // start a child process with it.
    QCoreApplication app(argc, argv);
    // Decided before QtTest sees the arguments, as it would not know this option. The exit code, 0
    // for a saved file and 1 for a failure, is the result the parent test compares.
    if (argc == 3 && qstrcmp(argv[1], exportArgument) == 0)
        return sampleSettings().saveToFile(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    TestRaceSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_racesettings.moc"
