// The factory for the serial interfaces (RaceControl, Carrera Control Unit, AT2560), and the
// round trip of a stored configuration through the factory for every type code.
#include "io/CCarreraCuIo.h"
#include "io/CLtAt2560Io.h"
#include "io/CRaceControlIo.h"
#include "io/CRacewayIoFactory.h"
#include "model/CRaceway.h"

#include <QtTest>

#include <functional>
#include <memory>

using Creator = std::function<CRacewayIo*()>;
// Test rows travel as QVariant values, so the std::function type has to be known to the meta-type
// system before addColumn<Creator> and QFETCH can carry it. The macro belongs at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(Creator)

namespace {

// An interface of the creator's kind with values of its own in every part of the configuration.
std::unique_ptr<CRacewayIo> configured(const Creator& create)
{
    // The creator hands out a raw pointer, and the unique_ptr owns it from here on.
    std::unique_ptr<CRacewayIo> io(create());
    io->setInputPattern(1, 22);
    // The two inputs get different patterns, 22 and 7, so a configuration that mixes them up fails
    // the comparison after restoring.
    io->setInputPattern(49, 7);
    io->setOutputMapping(14, 0x20, true);
    // qobject_cast gives null for an interface of another class, so each of these blocks runs only
    // for the kind it names.
    if (auto* cu = qobject_cast<CCarreraCuIo*>(io.get()))
        cu->setPortName(QStringLiteral("/dev/ttyUSB0"));
    if (auto* board = qobject_cast<CLtAt2560Io*>(io.get()))
        board->setPortName(QStringLiteral("/dev/ttyACM0"));
    if (auto* boxes = qobject_cast<CRaceControlIo*>(io.get())) {
        // Port name, sensitivity and swap flag go to three different boxes: 2, 1 and 3. Storing
        // one of them under the wrong box therefore shows up, and 99 differs from the default
        // sensitivity 85 that creatorsByType expects.
        boxes->setPortName(QStringLiteral("/dev/ttyUSB1"), 2);
        boxes->setSensitivity(99, 1);
        boxes->setSwapSensors12(true, 3);
    }
    return io;
}

} // namespace

class TestSerialIoFactory : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function. racewayBuildsTheSerialInterfaces gets its
    // interfaces through a CRaceway and not from the factory directly, so the factory must be
    // registered by then.
    void initTestCase() { CRacewayIoFactory::registerWithRaceway(); }

    void creatorsByType_data();
    void creatorsByType();
    void storedConfigurationRoundTrip_data();
    void storedConfigurationRoundTrip();
    void racewayBuildsTheSerialInterfaces();
};

// Qt Test pairs this with creatorsByType by name and runs that function once per row. The values
// of a row must follow the order of the columns.
void TestSerialIoFactory::creatorsByType_data()
{
    QTest::addColumn<Creator>("create");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("type");
    QTest::newRow("RaceControl") << Creator(&CRacewayIoFactory::createRaceControlIo)
                                 << "CRaceControlIo" << 4;
    QTest::newRow("Carrera Control Unit")
        << Creator(&CRacewayIoFactory::createCarreraCuIo) << "CCarreraCuIo" << 5;
    QTest::newRow("Light & Time AT2560")
        << Creator(&CRacewayIoFactory::createLtAt2560Io) << "CLtAt2560Io" << 9;
}

void TestSerialIoFactory::creatorsByType()
{
    QFETCH(Creator, create);
    QFETCH(QString, className);
    QFETCH(int, type);
    std::unique_ptr<CRacewayIo> io(create());
    QCOMPARE(QString::fromLatin1(io->metaObject()->className()), className);
    QCOMPARE(io->ioType(), type);
    QVERIFY(!io->isRunning());
    // Only the row with type 5 expects true; the configurations of types 4 and 9 must not be taken
    // for a Control Unit.
    QCOMPARE(CRacewayIoFactory::isCarreraCuConfiguration(io->getConfiguration()), type == 5);
    if (auto* boxes = qobject_cast<CRaceControlIo*>(io.get())) {
        // Only the RaceControl row gets here. A new interface must show the same defaults in boxes
        // 0 to 3 and have no port assigned yet.
        for (quint16 box = 0; box < 4; ++box) {
            QCOMPARE(boxes->sensitivity(box), quint16(85));
            QCOMPARE(boxes->delay(box), quint16(25));
            QCOMPARE(boxes->postDelay(box), quint16(7));
            QVERIFY(!boxes->swapSensors12(box));
            QVERIFY(!boxes->swapSensors34(box));
            QCOMPARE(boxes->portName(box), QString());
        }
    }
}

void TestSerialIoFactory::storedConfigurationRoundTrip_data()
{
    QTest::addColumn<Creator>("create");
    QTest::addColumn<int>("type");
    // The rows cover the type codes 1 to 9 without a gap; a new interface kind needs a row here to
    // have its stored form checked.
    QTest::newRow("parallel port") << Creator(&CRacewayIoFactory::createDefaultParallelPortIo) << 1;
    QTest::newRow("IO-Warrior 24") << Creator(&CRacewayIoFactory::createIoWarrior24Io) << 2;
    QTest::newRow("IO-Warrior 40") << Creator(&CRacewayIoFactory::createIoWarrior40Io) << 3;
    QTest::newRow("RaceControl") << Creator(&CRacewayIoFactory::createRaceControlIo) << 4;
    QTest::newRow("Carrera Control Unit") << Creator(&CRacewayIoFactory::createCarreraCuIo) << 5;
    QTest::newRow("IO-Warrior 28") << Creator(&CRacewayIoFactory::createIoWarrior28Io) << 6;
    QTest::newRow("IO-Warrior 56") << Creator(&CRacewayIoFactory::createIoWarrior56Io) << 7;
    QTest::newRow("IO-Warrior 100") << Creator(&CRacewayIoFactory::createIoWarrior100Io) << 8;
    QTest::newRow("Light & Time AT2560") << Creator(&CRacewayIoFactory::createLtAt2560Io) << 9;
}

void TestSerialIoFactory::storedConfigurationRoundTrip()
{
    QFETCH(Creator, create);
    QFETCH(int, type);
    const std::unique_ptr<CRacewayIo> original = configured(create);
    const QByteArray stored = original->getConfiguration();

    std::unique_ptr<CRacewayIo> restored(CRacewayIoFactory::createFromConfiguration(stored));
    // A failed QVERIFY leaves the test function, so the calls below do not go through a null
    // pointer.
    QVERIFY(restored);
    QCOMPARE(restored->metaObject()->className(), original->metaObject()->className());
    QCOMPARE(restored->ioType(), type);
    QCOMPARE(restored->inputPattern(1), 22u);
    QCOMPARE(restored->inputPattern(49), 7u);
    QCOMPARE(restored->outputMask(14), 0x20u);
    QVERIFY(restored->outputInverted(14));
    // Storing the restored interface again must give the same bytes. This also covers values not
    // read back one by one here, such as the port name of the Control Unit or the AT2560.
    QCOMPARE(restored->getConfiguration(), stored);
    if (auto* boxes = qobject_cast<CRaceControlIo*>(restored.get())) {
        QCOMPARE(boxes->portName(2), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(boxes->sensitivity(1), quint16(99));
        QVERIFY(boxes->swapSensors12(3));
    }
}

void TestSerialIoFactory::racewayBuildsTheSerialInterfaces()
{
    const std::unique_ptr<CRacewayIo> cu(CRacewayIoFactory::createCarreraCuIo());
    CRaceway raceway;
    raceway.setIoSettings(cu->getConfiguration());
    QVERIFY(raceway.isCarreraCu());
    std::unique_ptr<CRacewayIo> io(raceway.createIo());
    QVERIFY(qobject_cast<CCarreraCuIo*>(io.get()));

    const std::unique_ptr<CRacewayIo> board(CRacewayIoFactory::createLtAt2560Io());
    // The same raceway gets a second configuration, so its answer has to follow the latest
    // settings and must not stick to the Control Unit.
    raceway.setIoSettings(board->getConfiguration());
    QVERIFY(!raceway.isCarreraCu());
    // The new interface is created before reset() deletes the old one, so both exist for a moment.
    io.reset(raceway.createIo());
    QVERIFY(qobject_cast<CLtAt2560Io*>(io.get()));
}

QTEST_GUILESS_MAIN(TestSerialIoFactory)
#include "tst_serialiofactory.moc"
