/*
 * Checks that a fuel settings record survives its three outside forms: a line of twelve text
 * words, a 64-byte binary layout and a group of keys in a settings store. Many cases build a
 * record, send it through one of the writers, read it back and compare. The readers bound the
 * stutter frequency and the tank size and log a debug message when they do, so a case that feeds
 * bad values must announce those messages before the read. The store cases share one ini file,
 * which is removed after each test so that the next one starts with an empty store.
 */
#include "StreamHelpers.h"

#include "model/CFuelSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using StreamHelpers::readBack;
using StreamHelpers::written;

// Amounts come out with six significant digits, so 1234567.0 becomes 1.23457e+06. A record meant
// to compare equal after a trip through the text needs amounts that fit in six digits.
QString textForm(const CFuelSettings& settings)
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream << settings;
    stream.flush();
    return text;
}

// Reading starts from a default record, so a field the reader skipped would show its default, such
// as 20.0 for the refuel amount, and not zero. The copy is needed because QTextStream takes a
// pointer to a non-const string.
CFuelSettings parsed(const QString& text)
{
    QString copy = text;
    QTextStream stream(&copy, QIODevice::ReadOnly);
    CFuelSettings settings;
    stream >> settings;
    return settings;
}

// A record that differs from the defaults in every field, with one time unset.
CFuelSettings sampleSettings()
{
    CFuelSettings s;
    s.setFuelFunction(2);
    s.setRefuelInterval(QTime(0, 0, 0, 250));
    s.setRefuelAmount(10.0);
    s.setMinFuelUsageAmount(1.5);
    s.setMinFuelUsageTime(QTime(0, 0, 7, 500));
    s.setMaxFuelUsageAmount(4.25);
    s.setMaxFuelUsageTime(QTime(0, 0, 4, 500));
    s.setTankSize(80.0);
    s.setReserveLevel(12.5);
    s.setEmptyFuelReaction(3);
    // Unset is not midnight: the binary form of an unset time is FFFFFFFF and its text form is x,
    // while midnight is 0 milliseconds.
    s.setEmptyFuelPenaltyTime(QTime());
    s.setEmptyFuelStutterFrequency(7);
    return s;
}

// The 64 bytes of sampleSettings(), big-endian.
const QByteArray sampleBytes = QByteArray::fromHex("0002"             // fuel function
                                                   "000000FA"         // refuel interval 250 ms
                                                   "4024000000000000" // refuel amount 10.0
                                                   "3FF8000000000000" // min usage 1.5
                                                   "00001D4C"         // min usage time 7500 ms
                                                   "4011000000000000" // max usage 4.25
                                                   "00001194"         // max usage time 4500 ms
                                                   "4054000000000000" // tank 80.0
                                                   "4029000000000000" // reserve 12.5
                                                   "0003"             // reaction
                                                   "FFFFFFFF"         // penalty time unset
                                                   "00000007");       // stutter frequency

// The path depends on the working directory, so two runs at once in the same directory would share
// the file and disturb each other.
QString iniPath()
{
    return QDir::current().filePath("fuel.ini");
}

// ignoreMessage() does more than hide a message: the test fails if the message does not come. A
// flag must therefore be true just where the next read bounds that value, and the call must come
// before the read.
void expectBoundMessages(bool frequencyOutOfRange, bool tankUnusable)
{
    if (frequencyOutOfRange)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("stutter frequency .* out of range"));
    if (tankUnusable)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("tank size .* unusable"));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestFuelSettings : public QObject
{
    Q_OBJECT

private slots:
    // Called after each test function and each data row, even a failed one. Where no file was
    // written, remove() just returns false.
    void cleanup() { QFile::remove(iniPath()); }

    void defaultsAndTheirTextForm()
    {
        const CFuelSettings defaults;
        QCOMPARE(defaults.fuelFunction(), 0);
        QCOMPARE(defaults.refuelInterval(), QTime(0, 0, 0, 500));
        QCOMPARE(defaults.refuelAmount(), 20.0);
        QCOMPARE(defaults.minFuelUsageAmount(), 1.0);
        QCOMPARE(defaults.minFuelUsageTime(), QTime(0, 0, 7, 500));
        QCOMPARE(defaults.maxFuelUsageAmount(), 5.0);
        QCOMPARE(defaults.maxFuelUsageTime(), QTime(0, 0, 4, 500));
        QCOMPARE(defaults.tankSize(), 100.0);
        QCOMPARE(defaults.reserveLevel(), 20.0);
        QCOMPARE(defaults.emptyFuelReaction(), 0);
        QCOMPARE(defaults.emptyFuelPenaltyTime(), QTime(0, 0, 5));
        QCOMPARE(defaults.emptyFuelStutterFrequency(), 5);

        // The words do not follow the order of the binary layout: maximum usage comes before
        // minimum usage, and the refuel amount before its interval. The interval is written as
        // seconds:milliseconds, here 0:500, and the other times as minutes:seconds:milliseconds.
        const QString text = textForm(defaults);
        QCOMPARE(text, QStringLiteral("0 5 00:04:500 1 00:07:500 20 0:500 100 20 0 00:05:000 5"));
        QVERIFY(parsed(text) == defaults);
    }

    void textFormRoundTrip()
    {
        CFuelSettings s = sampleSettings();
        s.setEmptyFuelPenaltyTime(QTime(0, 0, 2, 750));
        s.setRefuelAmount(1234567.0);
        const QString text = textForm(s);
        QCOMPARE(text, QStringLiteral("2 4.25 00:04:500 1.5 00:07:500 1.23457e+06 0:250 80 12.5 3 "
                                      "00:02:750 7"));
        CFuelSettings back = parsed(text);
        // The text held 1.23457e+06, so the last digit is gone. Putting the exact amount back lets
        // the comparison below cover the other eleven fields.
        QCOMPARE(back.refuelAmount(), 1234570.0);
        back.setRefuelAmount(s.refuelAmount());
        QVERIFY(back == s);
    }

    void timeWordsDropWhatTheirFormatLacks()
    {
        CFuelSettings s;
        // The interval format has no minutes, so 1 min 1.5 s is written as 1:500 and comes back as
        // 1.5 s. The penalty format has no hours, so 1:02:03.004 loses its hour.
        s.setRefuelInterval(QTime(0, 1, 1, 500));
        s.setEmptyFuelPenaltyTime(QTime(1, 2, 3, 4));
        const QStringList words = textForm(s).split(' ');
        QCOMPARE(words.size(), 12);
        QCOMPARE(words.at(6), QStringLiteral("1:500"));
        QCOMPARE(words.at(10), QStringLiteral("02:03:004"));

        const CFuelSettings back = parsed(textForm(s));
        QCOMPARE(back.refuelInterval(), QTime(0, 0, 1, 500));
        QCOMPARE(back.emptyFuelPenaltyTime(), QTime(0, 2, 3, 4));
    }

    // An unset time must not shift the words that follow it.
    void unsetTimeKeepsTheWordsInPlace()
    {
        CFuelSettings s = sampleSettings(); // penalty time unset
        // If an unset time were written as nothing, a reader that skips blanks would take the next
        // word, 1.5, for the time. The x holds its place.
        s.setMaxFuelUsageTime(QTime());
        const QString text = textForm(s);
        const QStringList words = text.split(' ');
        QCOMPARE(words.size(), 12);
        QCOMPARE(words.at(2), QStringLiteral("x"));
        QCOMPARE(words.at(10), QStringLiteral("x"));

        const CFuelSettings back = parsed(text);
        QVERIFY(back.maxFuelUsageTime().isNull());
        QVERIFY(back.emptyFuelPenaltyTime().isNull());
        QVERIFY(back == s);
    }

    // The fuel function accepts 0 to 2 and the reaction 0 to 3. A value outside falls back to 0,
    // not to the nearest legal value: a reaction of 4 is stored as 0, not 3.
    void settersNormaliseTheEnumerations_data()
    {
        QTest::addColumn<int>("fuelFunction");
        QTest::addColumn<int>("storedFuelFunction");
        QTest::addColumn<int>("reaction");
        QTest::addColumn<int>("storedReaction");
        QTest::newRow("valid values") << 2 << 2 << 3 << 3;
        QTest::newRow("car specific, power off") << 1 << 1 << 1 << 1;
        QTest::newRow("one past the end") << 3 << 0 << 4 << 0;
        QTest::newRow("negative") << -1 << 0 << -1 << 0;
    }

    void settersNormaliseTheEnumerations()
    {
        QFETCH(int, fuelFunction);
        QFETCH(int, storedFuelFunction);
        QFETCH(int, reaction);
        QFETCH(int, storedReaction);
        CFuelSettings s;
        s.setFuelFunction(fuelFunction);
        s.setEmptyFuelReaction(reaction);
        QCOMPARE(s.fuelFunction(), storedFuelFunction);
        QCOMPARE(s.emptyFuelReaction(), storedReaction);
    }

    void loadFromEmptyStore()
    {
        QSettings store(iniPath(), QSettings::IniFormat);
        // Starting from the sample record shows that load() replaces old values with fallbacks
        // when the keys are missing, and does not keep them.
        CFuelSettings loaded = sampleSettings();
        loaded.load(store);
        CFuelSettings expected;
        // The fallback for a missing tank size is 20.0, unlike the 100.0 of a new record.
        expected.setTankSize(20.0);
        QVERIFY(loaded == expected);
        QCOMPARE(store.group(), QString());
    }

    void settingsStoreRoundTripAndKeys()
    {
        const CFuelSettings s = sampleSettings();
        {
            // The inner scope destroys this store, which writes its pending changes to the file
            // before the second store opens it.
            QSettings store(iniPath(), QSettings::IniFormat);
            store.beginGroup("Outer");
            s.save(store);
            QCOMPARE(store.group(), QStringLiteral("Outer"));
            store.endGroup();
        }
        QSettings store(iniPath(), QSettings::IniFormat);
        // save() puts its own group inside the one the caller has open. A single endGroup() leaves
        // both levels of this path, since they were entered by one beginGroup().
        store.beginGroup("Outer/DefaultFuelSettings");
        QStringList keys = store.childKeys();
        keys.sort();
        QStringList expectedKeys = {"fuelFunction",         "maxFuelUsageAmount",
                                    "maxFuelUsageTime",     "minFuelUsageAmount",
                                    "minFuelUsageTime",     "refuelAmount",
                                    "refuelInterval",       "tankSize",
                                    "reserveLevel",         "emptyFuelReaction",
                                    "emptyFuelPenaltyTime", "emptyFuelStutterFrequency"};
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        // Times are typed values, not text.
        QCOMPARE(store.value("minFuelUsageTime").userType(), int(QMetaType::QTime));
        QCOMPARE(store.value("minFuelUsageTime").toTime(), QTime(0, 0, 7, 500));
        store.endGroup();

        store.beginGroup("Outer");
        CFuelSettings loaded;
        loaded.load(store);
        QVERIFY(loaded == s);
    }

    void dataStreamMatchesTheLayout()
    {
        const CFuelSettings s = sampleSettings();
        // Two 16-bit enumerations, four 32-bit times, five doubles and one 32-bit frequency: 4 +
        // 16 + 40 + 4 = 64.
        QCOMPARE(sampleBytes.size(), 64);
        QCOMPARE(written(s).toHex(), sampleBytes.toHex());
        // The display link runs its streams at version 16; the bytes must not change.
        QByteArray linkBytes;
        QDataStream link(&linkBytes, QIODevice::WriteOnly);
        link.setVersion(16);
        link << s;
        QCOMPARE(linkBytes.toHex(), sampleBytes.toHex());

        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(readBack(sampleBytes, CFuelSettings(), &status) == s);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(readBack<CFuelSettings>(written(CFuelSettings())) == CFuelSettings());
    }

    // The stream carries the enumerations as they are; only the reaction's getter maps them.
    void unknownReactionFromStream()
    {
        QByteArray bytes = sampleBytes;
        // The reaction sits at offset 54, after 2 bytes of fuel function, three times (12) and
        // five doubles (40). High byte first, 0 and 7 give 7.
        bytes[54] = 0;
        bytes[55] = 7;
        const CFuelSettings s = readBack<CFuelSettings>(bytes);
        QCOMPARE(s.emptyFuelReaction(), 0);
        QCOMPARE(textForm(s).split(' ').at(9), QStringLiteral("0"));
        QCOMPARE(written(s).mid(54, 2), QByteArray::fromHex("0007"));

        QSettings store(iniPath(), QSettings::IniFormat);
        s.save(store);
        QCOMPARE(store.value("DefaultFuelSettings/emptyFuelReaction").toInt(), 7);
    }

    void truncatedStreamReadsZeroes()
    {
        QDataStream::Status status = QDataStream::Ok;
        expectBoundMessages(true, true);
        // Ten bytes hold the fuel function (2), the refuel interval (4) and half of the refuel
        // amount, which therefore reads as 0.0. The later fields read as zero too, so times become
        // midnight and not unset, and the zero tank and frequency both trigger a bound message.
        const CFuelSettings s = readBack(sampleBytes.left(10), CFuelSettings(), &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
        QCOMPARE(s.fuelFunction(), 2);
        QCOMPARE(s.refuelInterval(), QTime(0, 0, 0, 250));
        QCOMPARE(s.refuelAmount(), 0.0);
        QCOMPARE(s.minFuelUsageTime(), QTime(0, 0));
        QCOMPARE(s.reserveLevel(), 0.0);
        QCOMPARE(s.emptyFuelReaction(), 0);
        // Kept usable for the race engine.
        QCOMPARE(s.tankSize(), CFuelSettings::minTankSize);
        QCOMPARE(s.emptyFuelStutterFrequency(), CFuelSettings::minStutterFrequency);
    }

    // Values from outside must never give a zero stutter period or a zero-sized tank.
    void inputFromOutsideIsBounded_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<double>("tankSize");
        QTest::addColumn<int>("expectedFrequency");
        QTest::addColumn<double>("expectedTankSize");
        // Comparisons with NaN are false, so a plain check for a size below the minimum would let
        // it through. Infinity is above the minimum and passes such a check as well.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("in range") << 10 << 0.5 << 10 << 0.5;
        QTest::newRow("zero") << 0 << 0.0 << 1 << 0.1;
        QTest::newRow("negative") << -5 << -3.0 << 1 << 0.1;
        QTest::newRow("huge frequency") << 1000000 << 50.0 << 10 << 50.0;
        QTest::newRow("not a number") << 1 << nan << 1 << 0.1;
        QTest::newRow("infinite tank") << 3 << inf << 3 << 0.1;
    }

    void inputFromOutsideIsBounded()
    {
        QFETCH(int, frequency);
        QFETCH(double, tankSize);
        QFETCH(int, expectedFrequency);
        QFETCH(double, expectedTankSize);
        CFuelSettings hostile = sampleSettings();
        hostile.setEmptyFuelStutterFrequency(frequency);
        hostile.setTankSize(tankSize);
        // The setters store anything; only the readers bound.
        QCOMPARE(hostile.emptyFuelStutterFrequency(), frequency);

        // A message is due just where the reader has to change the value. In the infinite tank row
        // the frequency stays 3, so only the tank message is expected.
        const bool frequencyBounded = frequency != expectedFrequency;
        const bool tankBounded = !(tankSize == expectedTankSize);

        expectBoundMessages(frequencyBounded, tankBounded);
        const CFuelSettings fromStream = readBack<CFuelSettings>(written(hostile));
        QCOMPARE(fromStream.emptyFuelStutterFrequency(), expectedFrequency);
        QCOMPARE(fromStream.tankSize(), expectedTankSize);

        // Each expected message is used up by one read, so the expectation is set again before
        // each of the three readers.
        expectBoundMessages(frequencyBounded, tankBounded);
        const CFuelSettings fromText = parsed(textForm(hostile));
        QCOMPARE(fromText.emptyFuelStutterFrequency(), expectedFrequency);
        QCOMPARE(fromText.tankSize(), expectedTankSize);

        QSettings store(iniPath(), QSettings::IniFormat);
        hostile.save(store);
        CFuelSettings fromStore;
        expectBoundMessages(frequencyBounded, tankBounded);
        fromStore.load(store);
        QCOMPARE(fromStore.emptyFuelStutterFrequency(), expectedFrequency);
        QCOMPARE(fromStore.tankSize(), expectedTankSize);
    }

    void garbageTextReadsAsZeroAndUnset()
    {
        // After the bad word the input is at its end, so tank size and frequency read as 0 and
        // both get bounded.
        expectBoundMessages(true, true);
        const CFuelSettings s = parsed(QStringLiteral("1 abc"));
        QCOMPARE(s.fuelFunction(), 1);
        QCOMPARE(s.maxFuelUsageAmount(), 0.0);
        QVERIFY(s.maxFuelUsageTime().isNull()); // "abc" taken as the time word
        QVERIFY(s.refuelInterval().isNull());
        QCOMPARE(s.emptyFuelReaction(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFuelSettings)
#include "tst_fuelsettings.moc"
