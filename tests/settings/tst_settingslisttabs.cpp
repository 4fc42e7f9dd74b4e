// The car and driver tabs of the settings dialog: every operation acts on the record of the
// row the operator sees, and every outcome is reported.

#include "DialogHelpers.h"
#include "common/CFakeDialogs.h"
#include "database/FreshDatabaseDir.h"

#include "KurvomatTranslations.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CSettingsData.h"
#include "settings/CKovexSettings.h"
#include "settings/CSettingsCarTab.h"
#include "settings/CSettingsDriverTab.h"

#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

// Records the proposed file name of each save dialog as well.
class CRecordingDialogs : public CFakeDialogs
{
public:
    // One entry per save dialog in call order, taken from the path the caller suggests and not
    // from the one the fake answers with.
    QStringList proposed;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override
    {
        proposed.append(dir);
        return CFakeDialogs::saveFileName(parent, caption, dir, filter);
    }
};

// Cars in name order: Alpha (guest), Beta, Delta, Gamma (guest), Unbekannt, Zeta.
QMap<QString, int> addCars()
{
    QMap<QString, int> ids;
    CCarList cars;
    // Emptied after the list object exists, so the six cars below are the whole table and tests
    // can rely on a count of 6.
    QSqlQuery().exec("DELETE FROM cars");
    // Added in an order unlike the shown one: Zeta comes first here but last in the table. Code
    // that mistakes a row for the order of insertion picks the wrong car.
    for (const char* name : {"Zeta", "Gamma", "Delta", "Beta", "Alpha", "Unbekannt"}) {
        CCar car;
        car.setName(name);
        // Wrapped in QByteArray to compare the characters; == on two const char* would compare
        // addresses.
        car.setGuest(QByteArray(name) == "Alpha" || QByteArray(name) == "Gamma");
        ids[name] = cars.addCar(car);
    }
    return ids;
}

// Keeps the order in which CDriverList numbers its rows, so a comparison with the result checks
// the sequence as well as the content.
QStringList driverNames()
{
    QStringList names;
    CDriverList drivers;
    for (int row = 0; row < CDriverList::count(); ++row)
        names << drivers.driver(row).name();
    return names;
}

// The QFile destructor closes the file on return, so the bytes are on disk before an import opens
// it. A failed open marks the test as failed, but the return leaves only this helper.
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A file that cannot be opened yields a marker instead of an empty array, so it cannot pass for an
// empty file.
QByteArray readFile(const QString& name)
{
    QFile in(name);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// Includes guest cars, whatever a tab currently hides, so tests can check the stored cars apart
// from the shown rows.
QStringList carNames()
{
    QStringList names;
    CCarList cars;
    for (int row = 0; row < CCarList::count(); ++row)
        names << cars.car(row).name();
    return names;
}

// Starts from an empty selection and adds one whole row at a time, so scattered rows such as {0,
// 2, 3} end up selected together. A row outside the model gives an invalid index and selects
// nothing. The numbers are rows of the view, which differ from positions in CCarList while guests
// are hidden.
void selectRows(QTreeView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

// Tests mostly build a tab without its dialog, call the slot behind a button and then compare the
// database, the rows and the messages. CFakeDialogs stands in for message and file boxes: answers
// and fileNames are queues used up in call order, so they must be filled in the order the slots
// ask. Editors are real modal windows and are driven by a handler registered beforehand.
class TestSettingsListTabs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownRowsCarryTheirIds_data();
    void shownRowsCarryTheirIds();
    void editActsOnTheShownCar_data();
    void editActsOnTheShownCar();
    void deleteActsOnTheShownCars_data();
    void deleteActsOnTheShownCars();
    void deleteQuestionCountsTheFastestLaps_data();
    void deleteQuestionCountsTheFastestLaps();
    void qrCodeOfTheShownCar();
    void nothingSelectedDoesNothing();
    void importReports_data();
    void importReports();
    void importRefusedByTheDatabaseSaysSo();
    void exportReportsAndReadsBack();
    void listsRoundTripThroughTheTabs_data();
    void listsRoundTripThroughTheTabs();
    void importsReadWhatOthersWrite_data();
    void importsReadWhatOthersWrite();
    void driverTabWorksByIdToo();
    void englishListSpeaksEnglish();
    void returnOnARowLeavesTheDialogOpen_data();
    void returnOnARowLeavesTheDialogOpen();

private:
    // Held by pointer so that each data row gets its own database and cleanup() can drop it at a
    // chosen moment.
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

// Qt Test calls this before every data row, not once per function, so no row sees cars or drivers
// stored by another.
void TestSettingsListTabs::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsListTabs::cleanup()
{
    m_dir.reset();
    // Tabs are locals of the test functions and are destroyed by now; a window still listed was
    // left behind by the code under test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSettingsListTabs::shownRowsCarryTheirIds_data()
{
    QTest::addColumn<bool>("guests");
    QTest::addColumn<QStringList>("shown");
    // Alpha and Gamma are the guests, so hiding them moves the others up: Delta is row 1 here and
    // row 2 in the next case.
    QTest::newRow("guests hidden") << false << QStringList{"Beta", "Delta", "Unbekannt", "Zeta"};
    QTest::newRow("guests shown") << true << QStringList{"Alpha", "Beta",      "Delta",
                                                         "Gamma", "Unbekannt", "Zeta"};
}

void TestSettingsListTabs::shownRowsCarryTheirIds()
{
    QFETCH(bool, guests);
    QFETCH(QStringList, shown);
    const QMap<QString, int> ids = addCars();
    CSettingsCarTab tab;
    // Set before the refresh, so the rows built by it already follow the setting.
    tab.setGuestCarsVisible(guests);
    tab.vUpdateCarsList();
    QCOMPARE(tab.view()->model()->rowCount(), shown.size());
    for (int row = 0; row < shown.size(); ++row) {
        QCOMPARE(tab.view()->model()->index(row, 0).data().toString(), shown.at(row));
        // Name and id are checked for the same row: the other tests act through rowIds(), so a
        // shift between the two would hit the wrong car.
        QCOMPARE(tab.rowIds().at(row), ids.value(shown.at(row)));
    }
}

// Rows count only the shown cars, as guests stay hidden. Among all six cars, row 0 is position 1
// (Alpha comes before it) and row 2 is position 4 (Alpha and Gamma do), so using the row as a list
// position would open another car.
void TestSettingsListTabs::editActsOnTheShownCar_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("car");
    QTest::newRow("first shown, a guest sorts before it") << 0 << "Beta";
    QTest::newRow("after a guest between") << 1 << "Delta";
    QTest::newRow("two guests before it") << 2 << "Unbekannt";
    QTest::newRow("last") << 3 << "Zeta";
}

void TestSettingsListTabs::editActsOnTheShownCar()
{
    QFETCH(int, row);
    QFETCH(QString, car);
    const QMap<QString, int> ids = addCars();
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    // The current row need not be selected.
    tab.view()->setCurrentIndex(tab.view()->model()->index(row, 0));
    tab.view()->clearSelection();
    // Registered before vEditCar(), which does not return until its editor closes. The handler
    // checks which car was opened and renames it, then Ok is pressed.
    onNextModalPress("&Ok", [car](QWidget* editor) {
        auto* name = child<QLineEdit>(editor, "name");
        QCOMPARE(name->text(), car);
        name->setText("Neu");
    });
    tab.vEditCar();
    // Looked up by the id from before the edit, which shows that the record was changed in place
    // and not replaced by a new one.
    QCOMPARE(CCarList::carWithId(ids.value(car)).name(), QStringLiteral("Neu"));
    QStringList expected = QStringList{"Alpha", "Beta", "Delta", "Gamma", "Unbekannt", "Zeta"};
    // The new name also moves the car: with Beta edited the list becomes Alpha, Delta, Gamma, Neu,
    // Unbekannt, Zeta. The full comparison shows as well that no other car changed.
    expected.replace(expected.indexOf(car), "Neu");
    expected.sort();
    QCOMPARE(carNames(), expected);
}

// Rows refer to the view without guests, while the names left include them: deleting rows 0, 2 and
// 3 removes Beta, Unbekannt and Zeta, and Alpha and Gamma stay although they were never shown.
void TestSettingsListTabs::deleteActsOnTheShownCars_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("one car after a guest")
        << QList<int>{1} << "Sind Sie sicher, dass Sie das Fahrzeug Delta löschen möchten?"
        << QStringList{"Alpha", "Beta", "Gamma", "Unbekannt", "Zeta"};
    QTest::newRow("three cars in one question")
        << QList<int>{0, 2, 3}
        << "Sind Sie sicher, dass Sie die Fahrzeuge Beta, Unbekannt, Zeta löschen möchten?"
        << QStringList{"Alpha", "Delta", "Gamma"};
}

void TestSettingsListTabs::deleteActsOnTheShownCars()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    addCars();
    CFakeDialogs dialogs;
    // Used in this order: the first deletion is refused, the second confirmed.
    dialogs.answers = {QMessageBox::No, QMessageBox::Yes};
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    selectRows(tab.view(), rows);
    tab.vDelCar(); // "&Nein"
    QCOMPARE(CCarList::count(), 6);
    // Selected again so that the second attempt does not depend on what the refused one did to the
    // selection.
    selectRows(tab.view(), rows);
    tab.vDelCar();
    QCOMPARE(dialogs.lastText("question"), question);
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Fahrzeug löschen"));
    QCOMPARE(carNames(), left);
    // After a deletion the rows and their ids must still match in number, or the next action would
    // go to a neighbour.
    QCOMPARE(tab.view()->model()->rowCount(), tab.rowIds().size());
}

// Rows count with guests shown, so row 0 is Alpha and row 3 is Gamma. The laps stored by the test
// are Alpha/Anna, Alpha/Bert and Beta/Anna: 2 for Alpha, 3 for Alpha and Beta together, 1 for Bert
// and 3 for both drivers. With no laps, as for Gamma, the question ends after its first sentence.
void TestSettingsListTabs::deleteQuestionCountsTheFastestLaps_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("question");
    const QString kept = " Sie bleiben erhalten und werden danach als „(gelöscht)“ angezeigt.";
    QTest::newRow("car without laps")
        << "car" << QList<int>{3}
        << "Sind Sie sicher, dass Sie das Fahrzeug Gamma löschen möchten?";
    QTest::newRow("car with two laps")
        << "car" << QList<int>{0}
        << "Sind Sie sicher, dass Sie das Fahrzeug Alpha löschen möchten?\n\nGespeicherte "
           "Bestzeiten mit diesem Fahrzeug: 2." +
               kept;
    QTest::newRow("two cars with three laps")
        << "car" << QList<int>{0, 1}
        << "Sind Sie sicher, dass Sie die Fahrzeuge Alpha, Beta löschen möchten?\n\nGespeicherte "
           "Bestzeiten mit diesen Fahrzeugen: 3." +
               kept;
    QTest::newRow("driver with one lap")
        << "driver" << QList<int>{1}
        << "Sind Sie sicher, dass Sie den Fahrer Bert löschen möchten?\n\nGespeicherte "
           "Bestzeiten dieses Fahrers: 1." +
               kept;
    QTest::newRow("two drivers with three laps")
        << "driver" << QList<int>{0, 1}
        << "Sind Sie sicher, dass Sie die Fahrer Anna, Bert löschen möchten?\n\nGespeicherte "
           "Bestzeiten dieser Fahrer: 3." +
               kept;
}

void TestSettingsListTabs::deleteQuestionCountsTheFastestLaps()
{
    QFETCH(QString, tab);
    QFETCH(QList<int>, rows);
    QFETCH(QString, question);
    const QMap<QString, int> cars = addCars();
    CDriverList drivers;
    QSqlQuery().exec("DELETE FROM driver");
    QMap<QString, int> driverIds;
    for (const char* name : {"Anna", "Bert"}) {
        CDriver driver;
        driver.setName(name);
        driverIds[name] = drivers.addDriver(driver);
    }
    // Car and driver of each stored lap; Alpha and Anna appear twice so that their counts differ
    // from those of Beta and Bert.
    const struct
    {
        const char* car;
        const char* driver;
    } laps[] = {{"Alpha", "Anna"}, {"Alpha", "Bert"}, {"Beta", "Anna"}};
    for (const auto& lap : laps) {
        QSqlQuery insert;
        // Raceway, track and time are the same for each lap, because only the car and the driver
        // decide the counts.
        insert.prepare("INSERT INTO fastestLapTimes (carId, driverId, racewayId, trackId, time) "
                       "VALUES (?, ?, 1, 1, 5000)");
        insert.addBindValue(cars[lap.car]);
        insert.addBindValue(driverIds[lap.driver]);
        QVERIFY(insert.exec());
    }
    CFakeDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes};
    // Built after the records are stored. The driver tab gets no refresh call below, so its rows
    // come from its construction.
    CSettingsCarTab carTab;
    CSettingsDriverTab driverTab;
    if (tab == "car") {
        carTab.setGuestCarsVisible(true);
        carTab.vUpdateCarsList();
        selectRows(carTab.view(), rows);
        carTab.vDelCar();
    } else {
        selectRows(driverTab.view(), rows);
        driverTab.vDelDriver();
    }
    QCOMPARE(dialogs.lastText("question"), question);
    // The laps themselves stay.
    QSqlQuery count("SELECT COUNT(*) FROM fastestLapTimes");
    QVERIFY(count.next());
    // Deleting a car or driver must not take its laps along: all three remain, whichever case ran.
    QCOMPARE(count.value(0).toInt(), 3);
}

void TestSettingsListTabs::qrCodeOfTheShownCar()
{
    addCars();
    CRecordingDialogs dialogs;
    // One name per save dialog: the first for the single car, the second for the pair.
    dialogs.fileNames = QStringList{m_dir->filePath("one.pdf"), m_dir->filePath("two.pdf")};
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    selectRows(tab.view(), {1});
    tab.vGenerateQrCodesCar();
    selectRows(tab.view(), {0, 3});
    tab.vGenerateQrCodesCar();
    // A single car lends its name to the proposed file; for several cars a fixed name is proposed.
    QCOMPARE(dialogs.proposed, (QStringList{"Delta.pdf", "QrCodeCarList.pdf"}));
    QVERIFY(QFile::exists(m_dir->filePath("one.pdf")));
    QVERIFY(QFile::exists(m_dir->filePath("two.pdf")));
    QCOMPARE(dialogs.count("information"), 2);

    // A file that cannot be written is reported, not passed over.
    dialogs.fileNames = QStringList{m_dir->filePath("no/such/folder/all.pdf")};
    // Must be announced before the call. It also makes the test fail if the warning does not
    // appear, which confirms that the PDF really could not be opened in the absent folder.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    tab.vGenerateQrCodesCars();
    QCOMPARE(dialogs.count("warning"), 1);
    QVERIFY(!dialogs.lastText("warning").isEmpty());
    QCOMPARE(dialogs.unexpected, 0);
}

void TestSettingsListTabs::nothingSelectedDoesNothing()
{
    addCars();
    CFakeDialogs dialogs;
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    // Leaves a current row without a selection. Editing accepts that state, but deleting and QR
    // codes go by the selection alone, so no dialog may appear.
    tab.view()->setCurrentIndex(tab.view()->model()->index(1, 0));
    tab.view()->clearSelection();
    tab.vDelCar();
    tab.vGenerateQrCodesCar();
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(CCarList::count(), 6);
}

void TestSettingsListTabs::importReports_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QByteArray header = "Fahrzeug Name;Fahrzeug Typ;Klassifizierung;Massstab 1/X;Chassis;"
                              "Kommentar;Tankgroesse;Reservelevel;Max. Verbrauch;Min. Verbrauch\n";
    // A known header without data is a successful import of nothing, reported as information and
    // not as a warning.
    QTest::newRow("header only") << header << "information"
                                 << "Es wurden 0 Fahrzeuge importiert.";
    // The first line has ten values for the ten headings and is imported; "kaputt;1" has two and
    // is only counted, without stopping the import.
    QTest::newRow("skipped lines counted")
        << header + "A;B;1;32;C;D;80;10;2.5;1.0\nkaputt;1\n"
        << "information"
        << "Es wurden 1 Fahrzeuge importiert. 1 Zeilen enthielten kein Fahrzeug und wurden "
           "übersprungen.";
    // The blank at the end of the expected text belongs to the message, as the comparison is
    // exact.
    QTest::newRow("unknown header")
        << QByteArray("Name;Typ\nA;B\n") << "warning"
        << "Die ausgewählte *.csv Datei entspricht keinem bekannten Format. ";
}

void TestSettingsListTabs::importReports()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const QString name = m_dir->filePath("in.csv");
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closed before the import so that the buffered bytes are in the file when it is read.
    out.close();
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{name};
    CSettingsCarTab tab;
    tab.vImportCars();
    QCOMPARE(dialogs.count(kind), 1);
    QCOMPARE(dialogs.lastText(kind), text);
    // The import refreshes the view by itself. The numbers agree as long as no guest car is
    // imported, since the tab would hide it.
    QCOMPARE(tab.view()->model()->rowCount(), CCarList::count());
}

void TestSettingsListTabs::importRefusedByTheDatabaseSaysSo()
{
    const QString name = m_dir->filePath("in.csv");
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("Fahrzeug Name;Fahrzeug Typ;Klassifizierung;Massstab 1/X;Chassis;Kommentar;"
              "Tankgroesse;Reservelevel;Max. Verbrauch;Min. Verbrauch\n"
              "A;B;1;32;C;D;80;10;2.5;1.0\nFehler;B;1;32;C;D;80;10;2.5;1.0\n");
    out.close();
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{name};
    CSettingsCarTab tab;
    // Makes the database refuse one particular row. Car A stands before it in the file, so the
    // failure comes after a first insert, which then has to be undone. The trigger needs the cars
    // table to exist already.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON cars WHEN NEW.name = "
                             "'Fehler' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QTest::ignoreMessage(QtWarningMsg, "CCarList: the imported cars could not be stored");
    tab.vImportCars();
    QCOMPARE(dialogs.count("warning"), 1);
    QCOMPARE(dialogs.lastText("warning"),
             QStringLiteral("Die Fahrzeuge konnten nicht in der Datenbank gespeichert werden. Es "
                            "wurde kein Fahrzeug importiert."));
    // Counts the car that was in the table before the import; had A survived the failed import,
    // the count would be 2.
    QCOMPARE(CCarList::count(), 1);
}

void TestSettingsListTabs::exportReportsAndReadsBack()
{
    addCars();
    CCarList cars;
    CCar car;
    // Contains both the quote character and the semicolon that separates fields, so it comes back
    // intact only if the export escapes it and the import undoes that.
    car.setName("Der \"Blitz\"; Nr. 7");
    cars.addCar(car);
    CFakeDialogs dialogs;
    const QString name = m_dir->filePath("carList.csv");
    // Used twice: once as the target of the export, then as the source of the import.
    dialogs.fileNames = QStringList{name, name};
    CSettingsCarTab tab;
    tab.vExportCars();
    QCOMPARE(dialogs.count("information"), 1);
    // Emptied so that the 7 cars reported below, six from addCars() and this one, can come only
    // from the file.
    QSqlQuery().exec("DELETE FROM cars");
    tab.vImportCars();
    QCOMPARE(dialogs.lastText("information"), QStringLiteral("Es wurden 7 Fahrzeuge importiert."));
    QVERIFY(carNames().contains(car.name()));
}

// The utf8 column tells whether the files are expected to start with a byte order mark. Each list
// of names is written in the order in which it is read back, because the test compares without
// sorting.
void TestSettingsListTabs::listsRoundTripThroughTheTabs_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("umlauts: ISO 8859-1") << QStringList{"Jürgen Weiß", "Käfer"} << false << false;
    // The letters ř and Ł and the euro sign do not exist in ISO 8859-1, so one such name is enough
    // to change the encoding of the whole file.
    QTest::newRow("names outside ISO 8859-1: UTF-8")
        << QStringList{"Dvořák", "Team €uro", "Łódź"} << false << true;
    // Spreadsheets may read a leading =, +, - or @ as a formula. The first name has an apostrophe
    // of its own before the =, which must still be there after the round trip.
    QTest::newRow("names that look like formulas")
        << QStringList{"'=A1", "+49 Team", "-Rot", "=1+1", "@Keller"} << false << false;
    QTest::newRow("English interface") << QStringList{"Dvořák", "Jürgen Weiß"} << true << true;
}

void TestSettingsListTabs::listsRoundTripThroughTheTabs()
{
    QFETCH(QStringList, names);
    QFETCH(bool, english);
    QFETCH(bool, utf8);
    QTranslator translator;
    if (english) {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        QCoreApplication::installTranslator(&translator);
    }
    CCarList cars;
    CDriverList drivers;
    QSqlQuery().exec("DELETE FROM cars");
    QSqlQuery().exec("DELETE FROM driver");
    for (const QString& name : names) {
        CCar car;
        car.setName(name);
        car.setComment(name);
        CFuelTank tank;
        // Fractions in both values, so a mix-up of decimal point and comma between export and
        // import would show.
        tank.setTank(80.5, 10.25);
        car.setTank(tank);
        cars.addCar(car);
        CDriver driver;
        driver.setName(name);
        drivers.addDriver(driver);
    }
    CFakeDialogs dialogs;
    const QString carFile = m_dir->filePath("carList.csv");
    const QString driverFile = m_dir->filePath("driverList.csv");
    // Follows the four calls below: car export, car import, driver export, driver import.
    dialogs.fileNames = QStringList{carFile, carFile, driverFile, driverFile};
    CSettingsCarTab carTab;
    CSettingsDriverTab driverTab;
    carTab.vExportCars();
    // Without this the old records could satisfy the comparisons even if the import did nothing.
    QVERIFY(QSqlQuery().exec("DELETE FROM cars"));
    carTab.vImportCars();
    driverTab.vExportDrivers();
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    driverTab.vImportDrivers();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(dialogs.count("warning"), 0);
    // One message for each of the two exports and two imports.
    QCOMPARE(dialogs.count("information"), 4);
    QCOMPARE(readFile(carFile).startsWith("\xef\xbb\xbf"), utf8);
    QCOMPARE(readFile(driverFile).startsWith("\xef\xbb\xbf"), utf8);
    QCOMPARE(carNames(), names);
    QCOMPARE(driverNames(), names);
    // Comment and name were stored with the same text, so a value that slipped into another
    // column, or was altered in only one of them, is noticed.
    for (int row = 0; row < names.size(); ++row) {
        const CCar car = cars.car(row);
        QCOMPARE(car.comment(), car.name());
        QCOMPARE(car.tank().tankSize(), 80.5);
        QCOMPARE(car.tank().reserveLevel(), 10.25);
    }
}

void TestSettingsListTabs::importsReadWhatOthersWrite_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("tankSize"); // of the first car
    const QByteArray header = "Fahrzeug Name;Fahrzeug Typ;Klassifizierung;Massstab 1/X;Chassis;"
                              "Kommentar;Tankgroesse;Reservelevel;Max. Verbrauch;Min. Verbrauch\n";
    // Semicolons separate the fields, so the comma in "80,5" can be read as a decimal sign and
    // gives 80.5.
    QTest::newRow("cars: decimal commas of a German spreadsheet")
        << "car" << header + "A;B;1;32;C;D;80,5;10,5;2,5;1,0\n"
        << "Es wurden 1 Fahrzeuge importiert." << QStringList{"A"} << 80.5;
    // "viel" stands in the tank size column. The line has all its fields, so it is reported with a
    // different text from a line that is too short, and B is left out entirely.
    QTest::newRow("cars: a value that is no number is counted")
        << "car" << header + "A;B;1;32;C;D;80;10;2.5;1.0\nB;B;1;32;C;D;viel;10;2.5;1.0\n"
        << "Es wurden 1 Fahrzeuge importiert. 1 Zeilen enthielten einen unlesbaren Zahlenwert "
           "und wurden nicht importiert."
        << QStringList{"A"} << 80.0;
    // Tank size is the tenth field here but the seventh under the German headings; 70.5 arrives in
    // the right place only if the import adapts to the layout it finds.
    QTest::newRow("cars: English headings")
        << "car"
        << QByteArray("Slotcar name;Manufacturer original;Type original;Startnumber;"
                      "Manufacturer model;Classification;Scale 1/X;Chassis;Comment;Tank size;"
                      "Reservetank level;Max. fuel consumption;Min. fuel consumption;"
                      "Distance driven (cm);Free field 0;Free field 1;Free field 2;Free field 3;"
                      "Free field 4;Free field 5;Free field 6;Free field 7;Free field 8;"
                      "Free field 9;Guest car\n"
                      "A;B;T;5;M;1;32;C;D;70.5;10;2.5;1.0;700;;;;;;;;;;;0\n")
        << "Es wurden 1 Fahrzeuge importiert." << QStringList{"A"} << 70.5;
    // Without a heading the first line is a driver like the rest, giving 3. In the next case
    // "Driver name" is recognised and not counted. The 0.0 is filler, as driver cases do not check
    // a tank.
    QTest::newRow("drivers: a list without heading")
        << "driver" << QByteArray("Anna\nBert\nCarla\n") << "Es wurden 3 Fahrer importiert."
        << QStringList{"Anna", "Bert", "Carla"} << 0.0;
    QTest::newRow("drivers: English heading")
        << "driver" << QByteArray("Driver name\nAnna\n") << "Es wurden 1 Fahrer importiert."
        << QStringList{"Anna"} << 0.0;
}

void TestSettingsListTabs::importsReadWhatOthersWrite()
{
    QFETCH(QString, tab);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QStringList, names);
    QFETCH(double, tankSize);
    const QString name = m_dir->filePath("in.csv");
    writeFile(name, file);
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{name};
    CSettingsCarTab carTab;
    CSettingsDriverTab driverTab;
    // Emptied after both tabs are built, so the names compared below come from the imported file
    // alone.
    QSqlQuery().exec("DELETE FROM cars");
    QSqlQuery().exec("DELETE FROM driver");
    if (tab == "car") {
        carTab.vImportCars();
        QCOMPARE(carNames(), names);
        QCOMPARE(CCarList().car(0).tank().tankSize(), tankSize);
    } else {
        driverTab.vImportDrivers();
        QCOMPARE(driverNames(), names);
    }
    QCOMPARE(dialogs.lastText("information"), message);
}

void TestSettingsListTabs::englishListSpeaksEnglish()
{
    // The table's headings share their German texts with the CSV file's, which stay German.
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, "en"));
    // Installed before the tab is created, so its headings are built in English from the start.
    QCoreApplication::installTranslator(&translator);
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    QStringList headings;
    const QAbstractItemModel* model = tab.view()->model();
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    QCoreApplication::removeTranslator(&translator);
    // Compares the first fourteen columns and leaves later ones unchecked. The table puts minimum
    // consumption before maximum, while the CSV headings have them the other way round.
    QCOMPARE(headings.mid(0, 14),
             QStringList({"Name", "Scale (1/X)", "Start number", "Manufacturer original",
                          "Type original", "Manufacturer model", "Class", "Chassis", "Comment",
                          "Tank size", "Reserve level", "Min. fuel consumption",
                          "Max. fuel consumption", "Distance driven (cm)"}));
}

void TestSettingsListTabs::driverTabWorksByIdToo()
{
    CDriverList drivers;
    QSqlQuery().exec("DELETE FROM driver");
    QMap<QString, int> ids;
    // Added in an order that differs from the alphabet, so the ids in insertion order are not the
    // ids in row order.
    for (const char* name : {"Carla", "Anna", "Bert"}) {
        CDriver driver;
        driver.setName(name);
        ids[name] = drivers.addDriver(driver);
    }
    CFakeDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes};
    CSettingsDriverTab tab;
    // No refresh is called: the tab must list its drivers by name as soon as it is constructed.
    QCOMPARE(tab.rowIds(), (QVector<int>{ids["Anna"], ids["Bert"], ids["Carla"]}));
    tab.view()->setCurrentIndex(tab.view()->model()->index(1, 0));
    onNextModalPress("&Ok", [](QWidget* editor) {
        auto* name = editor->findChild<QLineEdit*>();
        QCOMPARE(name->text(), QStringLiteral("Bert"));
        name->setText("Berta");
    });
    tab.vEditDriver();
    QCOMPARE(CDriverList::driverWithId(ids["Bert"]).name(), QStringLiteral("Berta"));
    // "Berta" still sorts between the other two, so after the edit rows 0 and 2 are Anna and
    // Carla.
    selectRows(tab.view(), {0, 2});
    tab.vDelDriver();
    QCOMPARE(dialogs.lastText("question"),
             QStringLiteral("Sind Sie sicher, dass Sie die Fahrer Anna, Carla löschen möchten?"));
    QCOMPARE(CDriverList::count(), 1);
    // The survivor keeps both its id and its new name, so the deletion picked the right records
    // around it.
    QCOMPARE(CDriverList::driverWithId(ids["Bert"]).name(), QStringLiteral("Berta"));
}

void TestSettingsListTabs::returnOnARowLeavesTheDialogOpen_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("cars") << "cars";
    QTest::newRow("drivers") << "drivers";
}

// Activating a row does nothing: Return on it neither opens an editor nor reaches the dialog,
// whose default button would store every tab.
void TestSettingsListTabs::returnOnARowLeavesTheDialogOpen()
{
    QFETCH(QString, tab);
    addCars();
    CDriverList drivers;
    CDriver driver;
    driver.setName("Anna");
    drivers.addDriver(driver);

    CFakeDialogs dialogs;
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // Attached before the dialog runs, so an acceptance at any moment is counted.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QVERIFY(accepted.isValid());
    onNextModal([&dialog, tab](QWidget* modal) {
        // The cast gives both branches a common type; pointers to two different tab classes would
        // not combine in a conditional expression.
        CSettingsListTab* list =
            tab == "cars" ? static_cast<CSettingsListTab*>(dialog.carTab()) : dialog.driverTab();
        // The tab has to be the visible page before its view can take the keyboard focus, and
        // without focus the key presses would not test what an operator does.
        dialog.tabs()->setCurrentWidget(list);
        QTreeView* view = list->view();
        view->setCurrentIndex(view->model()->index(0, 0));
        view->setFocus();
        // Return on the main keyboard and Enter on the number pad are separate key codes, so both
        // are tried.
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(view, Qt::Key(key));
        QVERIFY(modal->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), modal);
        // Ends the modal loop through the cancel button, which gives the 0 expected from
        // execDialog(). If a key had already accepted the dialog, the checks above would fail
        // first.
        QVERIFY(clickButton(modal, "&Abbrechen"));
    });
    QCOMPARE(dialog.execDialog(), 0);
    // The result alone shows how the dialog ended; the spy shows that it was not accepted at any
    // point before.
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(dialogs.unexpected, 0);
}

QTEST_MAIN(TestSettingsListTabs)
#include "tst_settingslisttabs.moc"
