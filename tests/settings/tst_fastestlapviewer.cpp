// The fastest-lap viewer: filters, deleting the selected entry, QR codes, the export, and the
// lap-time delegate of its time column.

#include "KurvomatTranslations.h"
#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "common/RenderChecks.h"
#include "common/ScreenSize.h"
#include "database/FreshDatabaseDir.h"

#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "database/CFastestLapList.h"
#include "database/CRacewayList.h"
#include "model/CSettingsData.h"
#include "qr/CFakeFrameSource.h"
#include "qr/CQrCodeReaderDialog.h"
#include "qr/CQrReaderButton.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CLapTimeDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

// Holds the ids the database gave to the rows of buildFixture, so tests look entries up by name
// and assume no numbers. The maps are ordered by key, so keys() is alphabetical.
struct Fixture
{
    int raceway = 0;
    QList<int> tracks; // lane 1 .. 4
    QMap<QString, int> drivers;
    QMap<QString, int> cars;
    QMap<QString, int> laps; // "driver/car/lane" -> entry id
};

// One current raceway "Keller" with four lanes and one other raceway; three drivers and three
// cars; laps on Keller with distinct times.
Fixture buildFixture()
{
    Fixture f;
    CRacewayList raceways; // holds the database open
    // Empties both tables first, so that the names added below are the only choices and the tests
    // can rely on their positions in the filter boxes.
    QSqlQuery().exec("DELETE FROM driver");
    QSqlQuery().exec("DELETE FROM cars");
    CRaceway keller;
    keller.setName("Keller");
    // Drops whatever tracks a new CRaceway brings along, so that Keller ends up with exactly four.
    keller.clearTracks();
    for (int i = 0; i < 4; ++i)
        keller.addTrack(CRacewayTrack());
    f.raceway = raceways.addRaceway(keller);
    CRaceway other;
    other.setName("Zweite");
    raceways.addRaceway(other);
    // setCurrentRaceway takes a row of the model and not an id, so the row is looked up by the
    // name in column 1.
    QSqlQueryModel* rows = raceways.simpleModel();
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 1).data().toString() == "Keller")
            raceways.setCurrentRaceway(row);
    // Track ids exist only once the raceway is stored, hence the reload. Lane n is found at
    // f.tracks.at(n - 1).
    const CRaceway stored = raceways.loadRaceway(f.raceway);
    for (int i = 0; i < stored.numberOfTracks(); ++i)
        f.tracks.append(stored.track(i).id());

    CDriverList drivers;
    // The names are deliberately out of alphabetical order: the viewer has to list Anna first,
    // which a box filled in order of insertion would not do.
    for (const char* name : {"Carla", "Anna", "Bert"}) {
        CDriver driver;
        driver.setName(name);
        f.drivers[name] = drivers.addDriver(driver);
    }
    CCarList cars;
    for (const char* name : {"Porsche", "Audi", "BMW"}) {
        CCar car;
        car.setName(name);
        f.cars[name] = cars.addCar(car);
    }
    CFastestLapList list;
    // Lanes count from 1 and times are in ms. No two times are equal, so "fastest first" has one
    // possible order: 6500, 7000, 8000, 8500, 9000, 9500.
    const struct
    {
        const char* driver;
        const char* car;
        int lane;
        int time;
    } laps[] = {{"Anna", "Audi", 1, 9000}, {"Anna", "BMW", 2, 8000},
                {"Bert", "Audi", 2, 7000}, {"Bert", "Porsche", 3, 9500},
                {"Carla", "BMW", 4, 6500}, {"Carla", "Audi", 1, 8500}};
    for (const auto& lap : laps) {
        CFastestLap entry;
        entry.setRacewayId(f.raceway);
        entry.setTrackId(f.tracks.at(lap.lane - 1));
        entry.setDriverId(f.drivers[lap.driver]);
        entry.setCarId(f.cars[lap.car]);
        entry.setTime(lap.time);
        list.addFastestLap(entry);
    }
    // Reads the entry ids back by joining names and lane number, giving keys such as "Anna/BMW/2".
    // No driver has two laps with the same car on the same lane, so no key overwrites another.
    QSqlQuery ids("SELECT f.id, d.name, c.name, t.noOfTrack FROM fastestLapTimes f JOIN driver d "
                  "ON d.id=f.driverId JOIN cars c ON c.id=f.carId JOIN tracks t ON t.id=f.trackId");
    while (ids.next())
        f.laps[QStringLiteral("%1/%2/%3")
                   .arg(ids.value(1).toString(), ids.value(2).toString())
                   .arg(ids.value(3).toInt())] = ids.value(0).toInt();
    return f;
}

// Keeps the order of the keys, so the result can be compared with the sorted list. An unknown key
// becomes -1 and makes the comparison fail instead of being dropped silently.
QList<int> idsOf(const Fixture& f, const QStringList& keys)
{
    QList<int> ids;
    for (const QString& key : keys)
        ids.append(f.laps.value(key, -1));
    return ids;
}

} // namespace

class TestFastestLapViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void delegateShowsMinutesSecondsMilliseconds_data();
    void delegateShowsMinutesSecondsMilliseconds();
    void choicesFollowTheDatabase();
    void filtersSelectTheirLaps_data();
    void filtersSelectTheirLaps();
    void deleteRemovesTheSelectedRowAfterSorting();
    void sortedListIsPlacedOnceOnAFilterChange_data();
    void sortedListIsPlacedOnceOnAFilterChange();
    void qrCodeChoosesDriverOrCar_data();
    void qrCodeChoosesDriverOrCar();
    void columnsFitLongNames();
    void fitsTheScreenWithLongNames();
    void emptyListNamesItsColumns_data();
    void emptyListNamesItsColumns();
    void timeStaysInViewBesideLongNames_data();
    void timeStaysInViewBesideLongNames();
    void exportFormats_data();
    void exportFormats();
    void deletedDriverAndCarAreNamedAsDeleted();

private:
    // Renewed for every data row, so no test sees another's laps. The exported files go into the
    // same directory.
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestFastestLapViewer::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

// The tests keep their lists and viewers as locals, which are destroyed before the directory is
// released here.
void TestFastestLapViewer::cleanup()
{
    m_dir.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFastestLapViewer::delegateShowsMinutesSecondsMilliseconds_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("83456 ms") << QVariant(83456) << "01:23:456";
    QTest::newRow("zero") << QVariant(0) << "00:00:000";
    // 3723004 ms are 3600000 + 120000 + 3000 + 4, that is 1 h, 2 min, 3 s and 4 ms. The hours
    // appear only when there are any and are not padded.
    QTest::newRow("hours shown") << QVariant(3723004) << "1:02:03:004";
    // 90000000 / 3600000 = 25: the hours run on past 24 instead of wrapping, as a time of day
    // would.
    QTest::newRow("more than a day") << QVariant(90000000) << "25:00:00:000";
    QTest::newRow("below zero keeps its sign") << QVariant(-1) << "-00:00:001";
    // Values that cannot be read as a number show as zero, not as their text.
    QTest::newRow("no number") << QVariant("abc") << "00:00:000";
    QTest::newRow("empty") << QVariant() << "00:00:000";
}

void TestFastestLapViewer::delegateShowsMinutesSecondsMilliseconds()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    CLapTimeDelegate delegate;
    QCOMPARE(delegate.displayText(value, QLocale(QLocale::English)), text);
}

void TestFastestLapViewer::choicesFollowTheDatabase()
{
    const Fixture f = buildFixture();
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    QCOMPARE(viewer.racewayBox()->currentText(), QStringLiteral("Keller"));
    QStringList lanes;
    for (int i = 0; i < viewer.trackBox()->count(); ++i)
        lanes << viewer.trackBox()->itemText(i);
    // Entry 0 stands for any lane, so from there on the index equals the lane number; the data of
    // entry 2 is therefore the id at f.tracks.at(1).
    QCOMPARE(lanes, (QStringList{"<beliebig>", "Spur 1", "Spur 2", "Spur 3", "Spur 4"}));
    QCOMPARE(viewer.trackBox()->itemData(2).toInt(), f.tracks.at(1));
    QCOMPARE(viewer.driverBox()->itemText(1), QStringLiteral("Anna"));
    QCOMPARE(viewer.carBox()->itemData(1).toInt(), f.cars["Audi"]);
    QCOMPARE(viewer.shownIds().size(), 6);
    // Column 0 carries the entry id, which other tests read from the model although the view hides
    // it.
    QVERIFY(viewer.view()->isColumnHidden(0));

    // A lane is chosen first to show that changing the raceway puts the lane filter back to "any":
    // a lane id of Keller would mean nothing on the other raceway.
    viewer.trackBox()->setCurrentIndex(2);
    const int other = viewer.racewayBox()->findText("Zweite");
    viewer.racewayBox()->setCurrentIndex(other);
    // One entry more than the raceway has tracks, for "any". The box index is used as a row of
    // CRacewayList, so both must keep the same order.
    QCOMPARE(viewer.trackBox()->count(), 1 + CRacewayList().raceway(other).numberOfTracks());
    QCOMPARE(viewer.trackBox()->currentIndex(), 0);
    QVERIFY(viewer.shownIds().isEmpty());
}

void TestFastestLapViewer::filtersSelectTheirLaps_data()
{
    QTest::addColumn<int>("lane");       // 0: any
    QTest::addColumn<QString>("driver"); // empty: any
    QTest::addColumn<QString>("car");
    QTest::addColumn<QStringList>("laps"); // fastest first
    QTest::newRow("everything on the raceway")
        << 0 << ""
        << "" << QStringList{"Carla/BMW/4",  "Bert/Audi/2", "Anna/BMW/2",
                             "Carla/Audi/1", "Anna/Audi/1", "Bert/Porsche/3"};
    QTest::newRow("lane 2") << 2 << ""
                            << "" << QStringList{"Bert/Audi/2", "Anna/BMW/2"};
    QTest::newRow("driver") << 0 << "Anna"
                            << "" << QStringList{"Anna/BMW/2", "Anna/Audi/1"};
    QTest::newRow("car") << 0 << ""
                         << "Audi" << QStringList{"Bert/Audi/2", "Carla/Audi/1", "Anna/Audi/1"};
    QTest::newRow("all four") << 1 << "Carla"
                              << "Audi" << QStringList{"Carla/Audi/1"};
    QTest::newRow("nothing matches") << 3 << "Anna"
                                     << "" << QStringList();
}

// Entry 0 means "any" in the boxes, so lane 0 selects no filter, and an empty driver or car leaves
// its box as refill set it.
void TestFastestLapViewer::filtersSelectTheirLaps()
{
    QFETCH(int, lane);
    QFETCH(QString, driver);
    QFETCH(QString, car);
    QFETCH(QStringList, laps);
    const Fixture f = buildFixture();
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    viewer.trackBox()->setCurrentIndex(lane);
    if (!driver.isEmpty())
        viewer.driverBox()->setCurrentText(driver);
    if (!car.isEmpty())
        viewer.carBox()->setCurrentText(car);
    QCOMPARE(viewer.shownIds(), idsOf(f, laps));
}

// Sorted by driver descending, rows 0 and 1 are Carla's laps, 6500 and 8500. In the unsorted list
// row 1 is Bert's 7000, so a deletion that used the row number of the wrong model would remove
// another driver's lap.
void TestFastestLapViewer::deleteRemovesTheSelectedRowAfterSorting()
{
    const Fixture f = buildFixture();
    CFakeDialogs dialogs;
    // The answers are used in turn: the first question is declined, the second confirmed.
    dialogs.answers = {QMessageBox::No, QMessageBox::Yes};
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    viewer.view()->sortByColumn(1, Qt::DescendingOrder); // by driver: Carla first
    const QModelIndex second = viewer.view()->model()->index(1, 1);
    QCOMPARE(second.data().toString(), QStringLiteral("Carla"));
    const int id = viewer.view()->model()->index(1, 0).data().toInt();
    viewer.view()->selectionModel()->select(second, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    viewer.deleteAction()->trigger(); // "&Nein"
    QCOMPARE(viewer.shownIds().size(), 6);
    // The row is selected anew, so the second deletion does not depend on the selection outliving
    // the declined question.
    viewer.view()->selectionModel()->select(viewer.view()->model()->index(1, 1),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    viewer.deleteAction()->trigger();
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Runde löschen"));
    QCOMPARE(viewer.shownIds().size(), 5);
    QVERIFY(!viewer.shownIds().contains(id));
    // The list is still sorted by driver.
    QCOMPARE(viewer.view()->model()->index(0, 1).data().toString(), QStringLiteral("Carla"));

    viewer.view()->clearSelection();
    viewer.deleteAction()->trigger(); // nothing selected: no question, a refresh
    QCOMPARE(dialogs.count("question"), 2);
    Q_UNUSED(f);
}

void TestFastestLapViewer::sortedListIsPlacedOnceOnAFilterChange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::newRow("driver, ascending") << 1 << Qt::AscendingOrder;
    QTest::newRow("car, descending") << 2 << Qt::DescendingOrder;
    QTest::newRow("lane, descending") << 3 << Qt::DescendingOrder;
    QTest::newRow("time, ascending") << 4 << Qt::AscendingOrder;
}

// More laps than the list's model fetches at a time: sorted, the list is placed anew once,
// not batch by batch among the rows already shown.
void TestFastestLapViewer::sortedListIsPlacedOnceOnAFilterChange()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    const Fixture f = buildFixture();
    CFastestLapList list;
    const QStringList drivers = f.drivers.keys();
    const QStringList cars = f.cars.keys();
    // One transaction around the 900 inserts spares a commit for each of them.
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 900; ++i) {
        CFastestLap entry;
        entry.setRacewayId(f.raceway);
        entry.setTrackId(f.tracks.at(i % 4));
        entry.setDriverId(f.drivers[drivers.at(i % 3)]);
        entry.setCarId(f.cars[cars.at((i / 3) % 3)]);
        // 7919 and 5000 share no factor, so the 900 times are all different. For i = 5: 5 * 7919 =
        // 39595, remainder 4595, time 14595. They run from 10000 upwards and are slower than the
        // six laps of the fixture.
        entry.setTime(10000 + (i * 7919) % 5000);
        list.addFastestLap(entry);
    }
    QSqlDatabase::database().commit();

    CKovexRaceAnalyzer viewer;
    viewer.refill();
    viewer.view()->sortByColumn(column, order);
    viewer.trackBox()->setCurrentIndex(2);
    QAbstractItemModel* shown = viewer.view()->model();
    // The spies are attached after sorting and after the lane filter, so they record only what
    // removing the filter does.
    QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(shown, &QAbstractItemModel::modelReset);
    QVERIFY(inserted.isValid() && reset.isValid());
    viewer.trackBox()->setCurrentIndex(0);
    // No inserted rows means the list arrived complete through a model reset. The 906 rows below
    // are the 900 new laps and the six of the fixture, so nothing waits to be fetched later.
    QCOMPARE(inserted.count(), 0);
    QVERIFY(reset.count() > 0);
    QCOMPARE(shown->rowCount(), 906);

    // A second viewer that never had a filter set supplies the reference order; both must agree
    // down to the order of equal values.
    CKovexRaceAnalyzer fresh;
    fresh.refill();
    fresh.view()->sortByColumn(column, order);
    QCOMPARE(viewer.shownIds(), fresh.shownIds());

    // Sorting by another column keeps the selected entry selected.
    viewer.view()->selectionModel()->select(
        shown->index(5, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int selected = shown->index(5, 0).data().toInt();
    // Chooses a column other than the one sorted by, so the rows really move: time normally,
    // driver when time was already the sort column.
    viewer.view()->sortByColumn(column == 4 ? 1 : 4, Qt::DescendingOrder);
    const QModelIndexList rows = viewer.view()->selectionModel()->selectedRows(0);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().data().toInt(), selected);
    viewer.view()->sortByColumn(column, order);
    for (int row = 1; row < shown->rowCount(); ++row) {
        const QVariant before = shown->index(row - 1, column).data();
        const QVariant after = shown->index(row, column).data();
        // Names are compared as text, lanes and times as numbers. Equal neighbours pass here and
        // are examined separately below.
        const bool sorted =
            column == 1 || column == 2
                ? (order == Qt::AscendingOrder ? before.toString() <= after.toString()
                                               : before.toString() >= after.toString())
                : (order == Qt::AscendingOrder ? before.toInt() <= after.toInt()
                                               : before.toInt() >= after.toInt());
        QVERIFY2(sorted, qPrintable(QStringLiteral("row %1").arg(row)));
        // Equal values keep the query's order, fastest first.
        if (before == after)
            QVERIFY(shown->index(row - 1, 4).data().toInt() <= shown->index(row, 4).data().toInt());
    }
}

void TestFastestLapViewer::qrCodeChoosesDriverOrCar_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("driverIndex");
    QTest::addColumn<int>("carIndex");
    // Index 3 because entry 0 is "any" and the names follow alphabetically: Anna, Bert, Carla.
    QTest::newRow("third driver by name") << "<drv>Carla" << 3 << 0;
    QTest::newRow("car") << "<car>BMW" << 0 << 2;
    QTest::newRow("unknown driver") << "<drv>Nobody" << 0 << 0;
    // The prefix is case-sensitive: the driver exists, but "<DRV>" must leave both filters alone.
    QTest::newRow("other prefix") << "<DRV>Anna" << 0 << 0;
}

// Two modal loops are nested: the outer handler runs inside the viewer and queues the inner one
// before clicking the QR button, because the click returns only after the reader has closed.
void TestFastestLapViewer::qrCodeChoosesDriverOrCar()
{
    QFETCH(QString, code);
    QFETCH(int, driverIndex);
    QFETCH(int, carIndex);
    buildFixture();
    CSettingsData settings;
    settings.setQrCodeHandlingEnabled(true);
    settings.setQrCodeHandlingCamera("Webcam");
    // Replaces the camera by a fake source, so the test needs no hardware. The factory is static
    // and outlives the reader, which is why an empty one is set again at the end.
    CQrCodeReaderDialog::setFrameSourceFactory([](const QString& description) {
        auto camera = std::make_unique<CFakeFrameSource>(description);
        camera->frames = {QImage(64, 48, QImage::Format_RGB32)};
        return std::unique_ptr<CQrFrameSource>(std::move(camera));
    });
    CQrCodeReaderDialog reader(&settings);
    CKovexRaceAnalyzer viewer;
    onNextModal([&viewer, &reader, code, driverIndex, carIndex](QWidget*) {
        QVERIFY(!viewer.qrButton()->isHidden());
        onNextModal([&reader, code](QWidget* modal) {
            QCOMPARE(modal, &reader);
            reader.publishResult(code);
        });
        viewer.qrButton()->click();
        QCOMPARE(viewer.driverBox()->currentIndex(), driverIndex);
        QCOMPARE(viewer.carBox()->currentIndex(), carIndex);
        // Ends the modal loop; without it execDialog would not return.
        viewer.close();
    });
    viewer.execDialog(&settings, &reader);
    CQrCodeReaderDialog::setFrameSourceFactory({});
}

// Gives a stored driver another name behind the lists' back, as a long name from an import.
static bool renameDriver(int id, const QString& name)
{
    QSqlQuery rename;
    rename.prepare("UPDATE driver SET name = ? WHERE id = ?");
    rename.addBindValue(name);
    rename.addBindValue(id);
    return rename.exec();
}

// A wide window showed long names cut in narrow columns.
void TestFastestLapViewer::columnsFitLongNames()
{
    const Fixture f = buildFixture();
    const QString name = QStringLiteral("Anna ") + QString(55, QLatin1Char('W'));
    CDriverList open; // holds the database open
    QVERIFY(renameDriver(f.drivers["Anna"], name));
    CKovexRaceAnalyzer viewer;
    viewer.resize(1800, 600);
    viewer.refill();
    viewer.show();
    // Widths are measured only once the window is on screen, when its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTreeView* view = viewer.view();
    const int driverColumn = 1;
    QVERIFY(view->columnWidth(driverColumn) >= view->fontMetrics().horizontalAdvance(name));
    saveRender(&viewer, QStringLiteral("fastestlaps_longname"));
    viewer.close();
}

// A name of 120 characters (the editors' limit) made the driver filter, and so the window,
// wider than a small screen.
void TestFastestLapViewer::fitsTheScreenWithLongNames()
{
    // Set before the viewer exists, so that its size is worked out for the small screen from the
    // start.
    setScreenSize(QSize(1366, 768));
    const Fixture f = buildFixture();
    const QString name = QStringLiteral("Anna ") + QString(115, QLatin1Char('W'));
    CDriverList open; // holds the database open
    QVERIFY(renameDriver(f.drivers["Anna"], name));
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QStringList off = partsOffScreen(&viewer);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
    saveRender(&viewer, QStringLiteral("fastestlaps_1366x768"));
    viewer.close();
}

void TestFastestLapViewer::emptyListNamesItsColumns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("de") << "de" << QStringList{"Fahrer", "Fahrzeug", "Spur", "Zeit"};
    QTest::newRow("en") << "en" << QStringList{"Driver", "Car", "Slot", "Time"};
}

// Without a stored lap the headings read "0 0 0 0".
void TestFastestLapViewer::emptyListNamesItsColumns()
{
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, language));
    // Installed before the viewer is created, so that its headings are looked up in the chosen
    // language.
    QCoreApplication::installTranslator(&translator);
    buildFixture();
    CFastestLapList open; // holds the database open
    // Only the laps are deleted; raceway, drivers and cars remain, so the list is empty for want
    // of laps and not for want of a raceway.
    QVERIFY(QSqlQuery().exec("DELETE FROM fastestLapTimes"));
    CKovexRaceAnalyzer viewer;
    viewer.refill();
    QCOMPARE(viewer.view()->model()->rowCount(), 0);
    QStringList shown;
    // Starts at 1 because column 0 is the hidden entry id.
    for (int column = 1; column <= 4; ++column)
        shown << viewer.view()->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(shown, headings);
    QCoreApplication::removeTranslator(&translator);
}

void TestFastestLapViewer::timeStaysInViewBesideLongNames_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize& screen : screenSizes())
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// Names of 120 characters, each column as wide as its longest entry, pushed the time out of the
// window ("00:0"), which kept to 893 of 1366 pixels.
void TestFastestLapViewer::timeStaysInViewBesideLongNames()
{
    QFETCH(QSize, screen);
    setScreenSize(screen);
    const Fixture f = buildFixture();
    CDriverList open; // holds the database open
    QVERIFY(renameDriver(f.drivers["Anna"], QStringLiteral("Anna ") + QString(115, 'W')));
    QSqlQuery rename;
    rename.prepare("UPDATE cars SET name = ? WHERE id = ?");
    rename.addBindValue(QStringLiteral("Audi ") + QString(115, 'W'));
    rename.addBindValue(f.cars["Audi"]);
    QVERIFY(rename.exec());
    CKovexRaceAnalyzer viewer;
    // The handler only collects its findings here, and the checks follow after execDialog. A
    // failing check inside the handler would return before viewer.close() and leave the modal loop
    // running.
    int timeEnd = 0;
    int viewport = 0;
    QStringList cutTimes;
    QStringList off;
    onNextModal([&](QWidget*) {
        QTreeView* view = viewer.view();
        const int time = 4;
        // The right edge of the time column in viewport coordinates: its left position, which
        // scrolling would shift, plus its width. It has to lie within the viewport.
        timeEnd = view->header()->sectionViewportPosition(time) + view->header()->sectionSize(time);
        viewport = view->viewport()->width();
        const CLapTimeDelegate delegate;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            // Measures the text as the delegate paints it, not the raw number of ms in the model.
            const QString text =
                delegate.displayText(view->model()->index(row, time).data(), QLocale());
            // A column exactly as wide as its text counts as cut too, since a cell also needs some
            // margin.
            if (view->header()->sectionSize(time) <= view->fontMetrics().horizontalAdvance(text))
                cutTimes << text;
        }
        off = partsOffScreen(&viewer);
        saveRender(&viewer, QStringLiteral("fastestlaps_longnames_%1").arg(screen.width()));
        viewer.close();
    });
    viewer.execDialog(nullptr, nullptr);
    QVERIFY2(timeEnd <= viewport,
             qPrintable(QStringLiteral("%1 of %2").arg(timeEnd).arg(viewport)));
    QVERIFY2(cutTimes.isEmpty(), qPrintable(cutTimes.join(", ")));
    QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
    // The names take the room the screen has.
    QVERIFY2(viewer.width() >= screen.width() * 9 / 10,
             qPrintable(QString::number(viewer.width())));
}

void TestFastestLapViewer::exportFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("cell");
    // All four rows write the same 83456 ms, 1 min 23 s 456 ms. Format 0 puts the text with a
    // trailing tab in quotes, 1 gives 83 s with a decimal comma, 2 gives minutes and seconds with
    // a comma, and an unlisted number such as 7 behaves like 2.
    QTest::newRow("0: quoted with a tab") << 0 << QByteArray("\"01:23:456\t\"");
    QTest::newRow("1: total seconds") << 1 << QByteArray("83,456");
    QTest::newRow("2: minutes and comma") << 2 << QByteArray("01:23,456");
    QTest::newRow("other values as 2") << 7 << QByteArray("01:23,456");
}

void TestFastestLapViewer::exportFormats()
{
    QFETCH(int, format);
    QFETCH(QByteArray, cell);
    const Fixture f = buildFixture();
    CFastestLapList open;
    QSqlQuery update;
    update.prepare("UPDATE fastestLapTimes SET time = 83456 WHERE id = ?");
    // The lap that was fastest at 6500 ms gets the time the rows expect. The filters for BMW and
    // lane 4 then leave it as the only one, since the other BMW lap was driven on lane 2.
    update.addBindValue(f.laps["Carla/BMW/4"]);
    QVERIFY(update.exec());
    CSettingsData settings;
    settings.setStorageCsvTimeFormat(format);
    CFakeDialogs dialogs;
    const QString name = m_dir->filePath("fastestLapList.csv");
    // The fake dialogs hand this name to the viewer when it asks where to save.
    dialogs.fileNames = QStringList{name};
    CKovexRaceAnalyzer viewer;
    onNextModal([&viewer](QWidget*) {
        QVERIFY(viewer.qrButton()->isHidden()); // QR code handling is off
        viewer.carBox()->setCurrentText("BMW");
        viewer.trackBox()->setCurrentIndex(4);
        viewer.exportButton()->click();
        viewer.close();
    });
    viewer.execDialog(&settings, nullptr);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The export follows the filters: one heading line and the single lap shown, separated by
    // semicolons, with the raceway's name in front.
    QCOMPARE(file.readAll(),
             "Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit\nKeller;Carla;BMW;4;" + cell + "\n");
    QCOMPARE(dialogs.count("information"), 1);
}

void TestFastestLapViewer::deletedDriverAndCarAreNamedAsDeleted()
{
    const Fixture f = buildFixture();
    CDriverList drivers;
    CCarList cars;
    // Removes the driver and the car but not their laps, which must stay in the list and in the
    // export under a substitute name.
    QVERIFY(drivers.removeDriverWithId(f.drivers["Anna"]));
    QVERIFY(cars.removeCarWithId(f.cars["BMW"]));
    CSettingsData settings;
    settings.setStorageCsvTimeFormat(2);
    CFakeDialogs dialogs;
    const QString name = m_dir->filePath("fastestLapList.csv");
    dialogs.fileNames = QStringList{name};
    CKovexRaceAnalyzer viewer;
    QStringList shown;
    onNextModal([&viewer, &shown](QWidget*) {
        const QAbstractItemModel* model = viewer.view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 1).data().toString() + "/" +
                         model->index(row, 2).data().toString();
        viewer.resize(viewer.sizeHint().expandedTo(QSize(560, 320)));
        saveRender(&viewer, "fastestlaps-deleted-de");
        viewer.exportButton()->click();
        viewer.close();
    });
    viewer.execDialog(&settings, nullptr);
    // Fastest first; every lap is still listed.
    QCOMPARE(shown, (QStringList{"Carla/(gelöscht)", "Bert/Audi", "(gelöscht)/(gelöscht)",
                                 "Carla/Audi", "(gelöscht)/Audi", "Bert/Porsche"}));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.value(1), QByteArray("Keller;Carla;(gel\xf6scht);4;00:06,500"));
    // Third fastest is Anna's BMW lap of 8000 ms, where driver and car are both gone.
    QCOMPARE(lines.value(3), QByteArray("Keller;(gel\xf6scht);(gel\xf6scht);2;00:08,000"));
}

QTEST_MAIN(TestFastestLapViewer)
#include "tst_fastestlapviewer.moc"
