/*
 * Checks the fuel tank, the car that contains one, and the driver, both in their behaviour and in
 * the exact bytes of their stream form. The tank tests cover usage per lap, classification of the
 * level, refuelling and limits; the car tests then show that the car passes such calls on to its
 * own tank. Stream tests compare against bytes written by hand as well as doing round trips, so an
 * error made alike in writing and reading is still caught. customTank() and sampleCar() supply
 * values unlike the defaults, and their byte strings must be changed together with them.
 */
#include "StreamHelpers.h"

#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CFuelTank.h"

#include <QtTest>
#include <limits>

namespace {

using StreamHelpers::hex;
using StreamHelpers::readBack;
using StreamHelpers::written;

// Tank of size 80 and reserve 10, half full, 4.0 at 2000 ms and 2.0 at 6000 ms, switched off.
CFuelTank customTank()
{
    CFuelTank tank;
    tank.setTank(80.0, 10.0);
    // The percentage refers to the current size, so this has to follow setTank(): 50 percent of 80
    // is 40. Called first, it would give 50 from the default size of 100, and setTank() would
    // leave that level alone.
    tank.setLevelPercent(50);
    tank.setFastLapUsage(4.0, 2000);
    tank.setSlowLapUsage(2.0, 6000);
    tank.setEnabled(false);
    return tank;
}

// Holds five doubles, two 32-bit lap times and one flag byte, 49 bytes in all. sampleCarBytes()
// embeds it, so a change here also moves the fields behind the tank in the car record.
const char* customTankBytes = "4054000000000000"
                              "4024000000000000"
                              "4044000000000000"
                              "4010000000000000"
                              "4000000000000000"
                              "000007D0"
                              "00001770"
                              "00";

// ignoreMessage() compares the whole text, so this must match the warning of the tank's read
// operator exactly.
const char* invalidTankMessage = "Fuel tank with invalid size or values in data stream ignored.";

// The lap times below straddle the reference times of both the default tank (1000 and 5000) and
// customTank() (2000 and 6000). At 3000 ms, for example, the default tank uses 3.0 and the custom
// one 3.5, so a wrong reference time shows. A failed QCOMPARE leaves only this helper: the test
// counts as failed, but its caller carries on.
void compareTanks(const CFuelTank& actual, const CFuelTank& expected)
{
    QCOMPARE(actual.tankSize(), expected.tankSize());
    QCOMPARE(actual.reserveLevel(), expected.reserveLevel());
    QCOMPARE(actual.level(), expected.level());
    QCOMPARE(actual.fastLapUsage(), expected.fastLapUsage());
    QCOMPARE(actual.slowLapUsage(), expected.slowLapUsage());
    QCOMPARE(actual.isEnabled(), expected.isEnabled());
    // The reference lap times have no getters; their usages at the edges reveal them.
    for (int lapTime : {0, 1000, 1999, 2000, 2001, 3000, 4999, 5000, 5999, 6000, 6001, 9000})
        QCOMPARE(actual.usageForLap(lapTime), expected.usageForLap(lapTime));
}

} // namespace

class TestCarRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaultTank()
    {
        const CFuelTank tank;
        QCOMPARE(tank.tankSize(), 100.0);
        QCOMPARE(tank.reserveLevel(), 15.0);
        QCOMPARE(tank.level(), 100.0);
        QCOMPARE(tank.fastLapUsage(), 5.0);
        QCOMPARE(tank.slowLapUsage(), 1.0);
        QVERIFY(tank.isEnabled());
        // Empty refers to the level alone and is a separate matter from the tank being enabled.
        QVERIFY(!tank.isEmpty());
        QCOMPARE(tank.levelPercent(), 100);
    }

    void usagePerLap_data()
    {
        QTest::addColumn<double>("fastUsage");
        QTest::addColumn<double>("slowUsage");
        QTest::addColumn<int>("lapTime");
        QTest::addColumn<double>("usage");

        QTest::newRow("zero lap uses fast usage") << 5.0 << 1.0 << 0 << 5.0;
        QTest::newRow("at fast time") << 5.0 << 1.0 << 1000 << 5.0;
        // Usage falls in a straight line between the two reference times: 3000 is halfway from
        // 1000 to 5000, so it is halfway from 5.0 to 1.0.
        QTest::newRow("interpolated midway") << 5.0 << 1.0 << 3000 << 3.0;
        // One of 4000 ms along the line takes off 4.0 / 4000 = 0.001.
        QTest::newRow("interpolated just after fast") << 5.0 << 1.0 << 1001 << 4.999;
        QTest::newRow("at slow time") << 5.0 << 1.0 << 5000 << 1.0;
        QTest::newRow("beyond slow time") << 5.0 << 1.0 << 9000 << 1.0;
        // There is no interpolation when fast laps use less than slow ones: the fast usage holds
        // up to the slow time and then jumps to the slow usage.
        QTest::newRow("fast smaller: between uses fast") << 1.0 << 5.0 << 3000 << 1.0;
        QTest::newRow("fast smaller: at slow uses slow") << 1.0 << 5.0 << 5000 << 5.0;
        QTest::newRow("fast smaller: beyond slow uses slow") << 1.0 << 5.0 << 7000 << 5.0;
        QTest::newRow("equal usages") << 2.0 << 2.0 << 3000 << 2.0;
        // Lap times are compared unsigned: a negative one is a very long lap.
        QTest::newRow("negative lap time is slow") << 5.0 << 1.0 << -1 << 1.0;
    }

    void usagePerLap()
    {
        QFETCH(double, fastUsage);
        QFETCH(double, slowUsage);
        QFETCH(int, lapTime);
        QFETCH(double, usage);

        CFuelTank tank;
        tank.setFastLapUsage(fastUsage, 1000);
        tank.setSlowLapUsage(slowUsage, 5000);
        // Interpolated values such as 4.999 have no exact binary form, hence the tolerance. On
        // failure, 17 digits are printed so that small deviations become visible.
        QVERIFY2(qAbs(tank.usageForLap(lapTime) - usage) < 1e-9,
                 qPrintable(QString::number(tank.usageForLap(lapTime), 'g', 17)));
    }

    void consumeAndClassify_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("reserve");
        QTest::addColumn<int>("lapTime");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("levelAfter");
        QTest::addColumn<int>("result");

        // Default usage curve: 5.0 at 1000 ms, 1.0 at 5000 ms, 3.0 at 3000 ms.
        QTest::newRow("full tank, midway lap") << 100.0 << 15.0 << 3000 << true << 97.0 << 1;
        // The reserve itself still counts as a good level: 20 - 5 = 15 gives 1, and only a level
        // below it, as in the next row, gives 2.
        QTest::newRow("lap ends exactly at reserve") << 20.0 << 15.0 << 1000 << true << 15.0 << 1;
        QTest::newRow("lap ends below reserve") << 19.0 << 15.0 << 1000 << true << 14.0 << 2;
        // The lap would need 3.0 but only 2.0 is there; the level stops at zero and does not
        // become negative.
        QTest::newRow("too little fuel empties the tank")
            << 2.0 << 15.0 << 3000 << true << 0.0 << 3;
        QTest::newRow("exactly used up") << 5.0 << 15.0 << 1000 << true << 0.0 << 3;
        // With no reserve an empty tank must still be reported empty.
        QTest::newRow("no reserve, empty") << 2.0 << 0.0 << 3000 << true << 0.0 << 3;
        QTest::newRow("no reserve, fuel left") << 4.0 << 0.0 << 3000 << true << 1.0 << 1;
        // A disabled tank uses nothing, yet its level is still classified, as this row and the
        // next two show for results 1, 2 and 3.
        QTest::newRow("disabled keeps level") << 20.0 << 15.0 << 1000 << false << 20.0 << 1;
        QTest::newRow("disabled in reserve") << 10.0 << 15.0 << 1000 << false << 10.0 << 2;
        QTest::newRow("disabled and empty") << 0.0 << 15.0 << 1000 << false << 0.0 << 3;
    }

    void consumeAndClassify()
    {
        QFETCH(double, level);
        QFETCH(double, reserve);
        QFETCH(int, lapTime);
        QFETCH(bool, enabled);
        QFETCH(double, levelAfter);
        QFETCH(int, result);

        CFuelTank tank;
        tank.setTank(100.0, reserve);
        // refuel() adds to the level and a new tank is full, so it has to be emptied first. Only
        // then does refuel(19.0) give a level of 19.0 and not a full tank.
        tank.setLevelPercent(0);
        tank.refuel(level);
        tank.setEnabled(enabled);
        QCOMPARE(tank.consumeLap(lapTime), result);
        QVERIFY2(qAbs(tank.level() - levelAfter) < 1e-9, qPrintable(QString::number(tank.level())));
        // Compares with exactly zero, which works because a lap that uses up the fuel must leave
        // 0.0 and no tiny remainder.
        QCOMPARE(tank.isEmpty(), levelAfter == 0.0);
    }

    void consumeUsesSixOfTwenty()
    {
        CFuelTank tank;
        tank.setLevelPercent(20);
        tank.setFastLapUsage(6.0, 1000);
        // A lap of 500 ms is faster than the fast reference time and costs the full 6.0, no more.
        // 20 - 6 = 14 lies below the default reserve of 15.
        QCOMPARE(tank.consumeLap(500), int(CFuelTank::LevelReserve));
        QCOMPARE(tank.level(), 14.0);
    }

    void disabledTankKeepsLevelOverManyLaps()
    {
        CFuelTank tank;
        tank.setEnabled(false);
        // If the tank were enabled, these laps at 5.0 each would empty it after 20 of them.
        for (int lap = 0; lap < 100; ++lap)
            QCOMPARE(tank.consumeLap(1000), int(CFuelTank::LevelOk));
        QCOMPARE(tank.level(), 100.0);
    }

    void refuelAndTankSize()
    {
        CFuelTank tank;
        tank.setLevelPercent(0);
        QVERIFY(tank.isEmpty());
        tank.refuel(tank.tankSize());
        QCOMPARE(tank.level(), 100.0);
        // Refuelling a full tank is allowed and has no effect; the level is capped at the tank
        // size.
        tank.refuel(30.0);
        QCOMPARE(tank.level(), 100.0);

        // A reserve above the size is cut down to the size, here from 60 to 50.
        tank.setTank(50.0, 60.0);
        QCOMPARE(tank.tankSize(), 50.0);
        QCOMPARE(tank.reserveLevel(), 50.0);
        QCOMPARE(tank.level(), 100.0); // untouched until the next refuel or consumption
        // Adding nothing still applies the cap, which brings the level from 100 down to the new
        // size of 50.
        tank.refuel(0.0);
        QCOMPARE(tank.level(), 50.0);
    }

    void levelPercent()
    {
        CFuelTank tank;
        tank.setLevelPercent(0);
        tank.refuel(33.3);
        QCOMPARE(tank.levelPercent(), 33);
        // A percentage above 100 is ignored, not cut to 100; otherwise the level would now be 100.
        tank.setLevelPercent(101);
        QCOMPARE(tank.level(), 33.3);
        tank.setLevelPercent(100);
        QCOMPARE(tank.level(), 100.0);

        // With a size other than 100, percent and level differ, so a mix-up of the two would show.
        CFuelTank small;
        small.setTank(80.0, 10.0);
        small.setLevelPercent(50);
        QCOMPARE(small.level(), 40.0);
    }

    void levelPercentOfSizelessTankIsZero()
    {
        CFuelTank tank;
        // The level is still 100 from construction, so the zero has to come from handling the
        // size: a size of zero or less must not be used as divisor.
        tank.setTank(0.0, 0.0);
        QCOMPARE(tank.levelPercent(), 0);
        tank.setTank(-5.0, 0.0);
        QCOMPARE(tank.levelPercent(), 0);
    }

    void tankStreamBytes_data()
    {
        QTest::addColumn<int>("version");
        // Both rows expect the same bytes. The stored form of a tank must not depend on which of
        // the two stream versions is set.
        QTest::newRow("default version") << int(QDataStream::Qt_DefaultCompiledVersion);
        QTest::newRow("display link version 16") << 16;
    }

    void tankStreamBytes()
    {
        QFETCH(int, version);
        QCOMPARE(written(CFuelTank(), version), hex("4059000000000000"
                                                    "402E000000000000"
                                                    "4059000000000000"
                                                    "4014000000000000"
                                                    "3FF0000000000000"
                                                    "000003E8"
                                                    "00001388"
                                                    "01"));
        QCOMPARE(written(customTank(), version), hex(customTankBytes));
    }

    void tankStreamRoundTrip()
    {
        const CFuelTank original = customTank();
        // Reading the handwritten bytes tests the read operator by itself; the next line then
        // feeds it the output of the write operator.
        compareTanks(readBack<CFuelTank>(hex(customTankBytes)), original);
        compareTanks(readBack<CFuelTank>(written(original)), original);
    }

    void hostileTankStreamKeepsTank_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Supplies the values that follow the size, so the first three rows are rejected because
        // of the size placed in front of it.
        const QByteArray tail = hex("402E000000000000"
                                    "4059000000000000"
                                    "4014000000000000"
                                    "3FF0000000000000"
                                    "000003E8000013880001");
        QTest::newRow("size 0") << QByteArray(hex("0000000000000000") + tail);
        QTest::newRow("negative size") << QByteArray(hex("C014000000000000") + tail);
        QTest::newRow("size NaN") << QByteArray(hex("7FF8000000000000") + tail);
        QTest::newRow("level infinite")
            << hex("4059000000000000402E0000000000007FF0000000000000"
                   "40140000000000003FF0000000000000000003E80000138801");
        // Seven bytes, one short of the first double.
        QTest::newRow("truncated") << hex("40590000000000");
        QTest::newRow("empty") << QByteArray();
    }

    void hostileTankStreamKeepsTank()
    {
        QFETCH(QByteArray, bytes);
        // Must come before the read. It also makes the warning compulsory, since Qt Test fails a
        // test whose expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, invalidTankMessage);
        const CFuelTank original = customTank();
        // The target is a custom tank and not a default one, so a rejected read that reset the
        // tank to its defaults would be noticed, as would one that took over part of the values.
        compareTanks(readBack<CFuelTank>(bytes, original), original);
    }

    void defaultCar()
    {
        const CCar car;
        // Validity hangs on the id: 0 means not valid, as carIdAndCopy confirms by setting the id
        // back to 0.
        QVERIFY(!car.isValid());
        QCOMPARE(car.id(), 0);
        QCOMPARE(car.name(), QStringLiteral("Unbekannt"));
        QCOMPARE(car.scale(), 24);
        QCOMPARE(car.carClass(), 0);
        QVERIFY(car.startNumber().isEmpty());
        QVERIFY(car.comment().isEmpty());
        QCOMPARE(car.originalManufacturer(), QStringLiteral("unknown"));
        QCOMPARE(car.originalType(), QStringLiteral("unknown"));
        QCOMPARE(car.modelManufacturer(), QStringLiteral("unknown"));
        QCOMPARE(car.chassis(), QStringLiteral("unknown"));
        compareTanks(car.tank(), CFuelTank());
        QCOMPARE(car.distanceDriven(), 0);
        QVERIFY(!car.isGuest());
        QVERIFY(car.freeField0().isEmpty());
        QVERIFY(car.freeField9().isEmpty());
    }

    void carIdAndCopy()
    {
        CCar car;
        car.setId(7);
        const CCar copy = car;
        QCOMPARE(copy.id(), 7);
        QVERIFY(copy.isValid());
        car.setId(0);
        QVERIFY(!car.isValid());
    }

    void carFuelForwarding()
    {
        CCar car;
        car.setTank(customTank());
        // The rejected percentage leaves the 40.0 of customTank() in place, which is 50 percent of
        // its size 80.
        car.setFuelLevelPercent(101);
        QCOMPARE(car.tank().level(), 40.0);
        QCOMPARE(car.fuelLevelPercent(), 50);
        // Disabled: level stays, state still follows it.
        QCOMPARE(car.consumeFuel(1000), int(CFuelTank::LevelOk));
        QCOMPARE(car.tank().level(), 40.0);

        // tankRef() gives access to the car's own tank; the next call uses fuel only because the
        // change took effect there.
        car.tankRef().setEnabled(true);
        // 2000 ms is the fast time of this tank, so the lap costs 4.0 and leaves 36.0, well above
        // the reserve of 10.
        QCOMPARE(car.consumeFuel(2000), int(CFuelTank::LevelOk));
        QCOMPARE(car.tank().level(), 36.0);
        // 36 + 100 is capped at this tank's size of 80, not at the default of 100.
        car.refuel(100.0);
        QCOMPARE(car.tank().level(), 80.0);
    }

    void carStreamBytes_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("default version") << int(QDataStream::Qt_DefaultCompiledVersion);
        QTest::newRow("display link version 16") << 16;
    }

    void carStreamBytes()
    {
        QFETCH(int, version);
        // Runs for both stream versions with the same expected bytes, as for the tank alone.
        QCOMPARE(written(sampleCar(), version), sampleCarBytes());
    }

    void carStreamRoundTrip()
    {
        const CCar original = sampleCar();
        compareCars(readBack<CCar>(sampleCarBytes()), original);
        compareCars(readBack<CCar>(written(original)), original);
    }

    void truncatedCarStream()
    {
        // The cut lies after five strings and three integers. Each string takes 6 bytes, 4 for the
        // length and 2 for its single UTF-16 character, and each integer takes 4, so 30 + 12 = 42
        // bytes remain.
        const QByteArray bytes = sampleCarBytes();
        // Cut after the id: later fields read as zero or empty, the tank is kept.
        const int afterId = 5 * 6 + 3 * 4;
        QTest::ignoreMessage(QtWarningMsg, invalidTankMessage);
        QDataStream::Status status = QDataStream::Ok;
        const CCar cut = readBack<CCar>(bytes.left(afterId), CCar(), &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
        QCOMPARE(cut.scale(), 32);
        QCOMPARE(cut.carClass(), 3);
        QCOMPARE(cut.id(), 7);
        // A new car has "unknown" here, so the empty text shows that the failed read overwrote the
        // field. The tank differs: it rejects what it reads and keeps its old values.
        QVERIFY(cut.chassis().isEmpty());
        QCOMPARE(cut.distanceDriven(), 0);
        QVERIFY(!cut.isGuest());
        compareTanks(cut.tank(), CFuelTank());

        // Cut inside the free fields: the tank arrived whole.
        const CCar late = readBack<CCar>(bytes.left(bytes.size() - 6));
        // The six missing bytes are the guest flag, free field 9 and one byte of free field 8.
        // What was read before the cut stays in the car, and no tank warning is expected this
        // time.
        compareTanks(late.tank(), customTank());
        QCOMPARE(late.distanceDriven(), 1234);
        QCOMPARE(late.freeField3(), QStringLiteral("x"));
        QVERIFY(late.freeField9().isEmpty());
    }

    void driver()
    {
        CDriver driver;
        QVERIFY(!driver.isValid());
        QCOMPARE(driver.name(), QStringLiteral("Unbekannt"));
        driver.setId(3);
        QVERIFY(driver.isValid());

        driver.setName(QStringLiteral("Anna"));
        // The first number is the length in bytes, not characters: four UTF-16 characters make 8.
        // The id follows the name.
        const QByteArray bytes = hex("00000008 0041006E006E0061 00000003");
        QCOMPARE(written(driver), bytes);
        QCOMPARE(written(driver, 16), bytes);
        const CDriver read = readBack<CDriver>(bytes);
        QCOMPARE(read.name(), QStringLiteral("Anna"));
        QCOMPARE(read.id(), 3);
    }

private:
    // Most texts are a different single letter, so two swapped strings change the bytes. Scale and
    // class also differ, because the record stores scale first. sampleCarBytes() spells out these
    // same values and has to be kept in step.
    static CCar sampleCar()
    {
        CCar car;
        car.setName(QStringLiteral("N"));
        car.setOriginalManufacturer(QStringLiteral("M"));
        car.setOriginalType(QStringLiteral("T"));
        car.setStartNumber(QStringLiteral("7"));
        car.setModelManufacturer(QStringLiteral("C"));
        car.setScale(32);
        car.setCarClass(3);
        car.setId(7);
        car.setChassis(QStringLiteral("H"));
        // Empty but not null: QDataStream writes a length of 0 for it, while the free fields left
        // unset are written with the null marker.
        car.setComment(QStringLiteral(""));
        car.setTank(customTank());
        car.setDistanceDriven(1234);
        car.setFreeField3(QStringLiteral("x"));
        car.setGuest(true);
        return car;
    }

    // The order of the lines is the order in the stream, with the 49 bytes of the tank between
    // comment and distance. truncatedCarStream() computes its cuts from this layout, so a new or
    // longer field means adjusting those too.
    static QByteArray sampleCarBytes()
    {
        return hex("00000002004E" // name "N"
                   "00000002004D" // originalManufacturer "M"
                   "000000020054" // originalType "T"
                   "000000020037" // startNumber "7"
                   "000000020043" // modelManufacturer "C"
                   "00000020"     // scale 32, before class
                   "00000003"     // class 3
                   "00000007"     // id 7
                   "000000020048" // chassis "H"
                   "00000000") +  // comment, empty
               hex(customTankBytes) +
               hex("000004D2"                   // distance 1234 cm
                   "FFFFFFFF FFFFFFFF FFFFFFFF" // free fields 0 to 2, null
                   "000000020078"               // free field 3 "x"
                   "FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF" // 4 to 9
                   "01");                                                  // guest
    }

    // QString treats null and empty as equal, so this cannot tell an empty comment from a null
    // one; carStreamBytes() is the test that can. As in compareTanks(), a failed check ends only
    // the helper.
    static void compareCars(const CCar& actual, const CCar& expected)
    {
        QCOMPARE(actual.name(), expected.name());
        QCOMPARE(actual.originalManufacturer(), expected.originalManufacturer());
        QCOMPARE(actual.originalType(), expected.originalType());
        QCOMPARE(actual.startNumber(), expected.startNumber());
        QCOMPARE(actual.modelManufacturer(), expected.modelManufacturer());
        QCOMPARE(actual.carClass(), expected.carClass());
        QCOMPARE(actual.scale(), expected.scale());
        QCOMPARE(actual.id(), expected.id());
        QCOMPARE(actual.chassis(), expected.chassis());
        QCOMPARE(actual.comment(), expected.comment());
        compareTanks(actual.tank(), expected.tank());
        QCOMPARE(actual.distanceDriven(), expected.distanceDriven());
        QCOMPARE(actual.freeField0(), expected.freeField0());
        QCOMPARE(actual.freeField1(), expected.freeField1());
        QCOMPARE(actual.freeField2(), expected.freeField2());
        QCOMPARE(actual.freeField3(), expected.freeField3());
        QCOMPARE(actual.freeField4(), expected.freeField4());
        QCOMPARE(actual.freeField5(), expected.freeField5());
        QCOMPARE(actual.freeField6(), expected.freeField6());
        QCOMPARE(actual.freeField7(), expected.freeField7());
        QCOMPARE(actual.freeField8(), expected.freeField8());
        QCOMPARE(actual.freeField9(), expected.freeField9());
        QCOMPARE(actual.isGuest(), expected.isGuest());
    }
};

QTEST_GUILESS_MAIN(TestCarRecord)
#include "tst_carrecord.moc"
