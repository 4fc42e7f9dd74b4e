// The car and driver tabs of the settings dialog: every operation acts on the record of the
// row the operator sees, and every outcome is reported.

#include "DialogHelpers.h"
#include "common/CFakeDialogs.h"
#include "database/FreshDatabaseDir.h"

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
#include <QTreeView>
#include <QtTest>

namespace {

// Records the proposed file name of each save dialog as well.
class CRecordingDialogs : public CFakeDialogs
{
public:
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
    QSqlQuery().exec("DELETE FROM cars");
    for (const char* name : {"Zeta", "Gamma", "Delta", "Beta", "Alpha", "Unbekannt"}) {
        CCar car;
        car.setName(name);
        car.setGuest(QByteArray(name) == "Alpha" || QByteArray(name) == "Gamma");
        ids[name] = cars.addCar(car);
    }
    return ids;
}

QStringList carNames()
{
    QStringList names;
    CCarList cars;
    for (int row = 0; row < CCarList::count(); ++row)
        names << cars.car(row).name();
    return names;
}

void selectRows(QTreeView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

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
    void qrCodeOfTheShownCar();
    void nothingSelectedDoesNothing();
    void importReports_data();
    void importReports();
    void importRefusedByTheDatabaseSaysSo();
    void exportReportsAndReadsBack();
    void driverTabWorksByIdToo();
    void returnOnARowLeavesTheDialogOpen_data();
    void returnOnARowLeavesTheDialogOpen();

private:
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestSettingsListTabs::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsListTabs::cleanup()
{
    m_dir.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSettingsListTabs::shownRowsCarryTheirIds_data()
{
    QTest::addColumn<bool>("guests");
    QTest::addColumn<QStringList>("shown");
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
    tab.setGuestCarsVisible(guests);
    tab.vUpdateCarsList();
    QCOMPARE(tab.view()->model()->rowCount(), shown.size());
    for (int row = 0; row < shown.size(); ++row) {
        QCOMPARE(tab.view()->model()->index(row, 0).data().toString(), shown.at(row));
        QCOMPARE(tab.rowIds().at(row), ids.value(shown.at(row)));
    }
}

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
    onNextModalPress("&Ok", [car](QWidget* editor) {
        auto* name = child<QLineEdit>(editor, "name");
        QCOMPARE(name->text(), car);
        name->setText("Neu");
    });
    tab.vEditCar();
    QCOMPARE(CCarList::carWithId(ids.value(car)).name(), QStringLiteral("Neu"));
    QStringList expected = QStringList{"Alpha", "Beta", "Delta", "Gamma", "Unbekannt", "Zeta"};
    expected.replace(expected.indexOf(car), "Neu");
    expected.sort();
    QCOMPARE(carNames(), expected);
}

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
    dialogs.answers = {QMessageBox::No, QMessageBox::Yes};
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    selectRows(tab.view(), rows);
    tab.vDelCar(); // "&Nein"
    QCOMPARE(CCarList::count(), 6);
    selectRows(tab.view(), rows);
    tab.vDelCar();
    QCOMPARE(dialogs.lastText("question"), question);
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Fahrzeug löschen"));
    QCOMPARE(carNames(), left);
    QCOMPARE(tab.view()->model()->rowCount(), tab.rowIds().size());
}

void TestSettingsListTabs::qrCodeOfTheShownCar()
{
    addCars();
    CRecordingDialogs dialogs;
    dialogs.fileNames = QStringList{m_dir->filePath("one.pdf"), m_dir->filePath("two.pdf")};
    CSettingsCarTab tab;
    tab.vUpdateCarsList();
    selectRows(tab.view(), {1});
    tab.vGenerateQrCodesCar();
    selectRows(tab.view(), {0, 3});
    tab.vGenerateQrCodesCar();
    QCOMPARE(dialogs.proposed, (QStringList{"Delta.pdf", "QrCodeCarList.pdf"}));
    QVERIFY(QFile::exists(m_dir->filePath("one.pdf")));
    QVERIFY(QFile::exists(m_dir->filePath("two.pdf")));
    QCOMPARE(dialogs.count("information"), 2);

    // A file that cannot be written is reported, not passed over.
    dialogs.fileNames = QStringList{m_dir->filePath("no/such/folder/all.pdf")};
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
    QTest::newRow("header only") << header << "information"
                                 << "Es wurden 0 Fahrzeuge importiert.";
    QTest::newRow("skipped lines counted")
        << header + "A;B;1;32;C;D;80;10;2.5;1.0\nkaputt;1\n"
        << "information"
        << "Es wurden 1 Fahrzeuge importiert. 1 Zeilen enthielten kein Fahrzeug und wurden "
           "übersprungen.";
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
    out.close();
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{name};
    CSettingsCarTab tab;
    tab.vImportCars();
    QCOMPARE(dialogs.count(kind), 1);
    QCOMPARE(dialogs.lastText(kind), text);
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
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON cars WHEN NEW.name = "
                             "'Fehler' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QTest::ignoreMessage(QtWarningMsg, "CCarList: the imported cars could not be stored");
    tab.vImportCars();
    QCOMPARE(dialogs.count("warning"), 1);
    QCOMPARE(dialogs.lastText("warning"),
             QStringLiteral("Die Fahrzeuge konnten nicht in der Datenbank gespeichert werden. Es "
                            "wurde kein Fahrzeug importiert."));
    QCOMPARE(CCarList::count(), 1);
}

void TestSettingsListTabs::exportReportsAndReadsBack()
{
    addCars();
    CCarList cars;
    CCar car;
    car.setName("Der \"Blitz\"; Nr. 7");
    cars.addCar(car);
    CFakeDialogs dialogs;
    const QString name = m_dir->filePath("carList.csv");
    dialogs.fileNames = QStringList{name, name};
    CSettingsCarTab tab;
    tab.vExportCars();
    QCOMPARE(dialogs.count("information"), 1);
    QSqlQuery().exec("DELETE FROM cars");
    tab.vImportCars();
    QCOMPARE(dialogs.lastText("information"), QStringLiteral("Es wurden 7 Fahrzeuge importiert."));
    QVERIFY(carNames().contains(car.name()));
}

void TestSettingsListTabs::driverTabWorksByIdToo()
{
    CDriverList drivers;
    QSqlQuery().exec("DELETE FROM driver");
    QMap<QString, int> ids;
    for (const char* name : {"Carla", "Anna", "Bert"}) {
        CDriver driver;
        driver.setName(name);
        ids[name] = drivers.addDriver(driver);
    }
    CFakeDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes};
    CSettingsDriverTab tab;
    QCOMPARE(tab.rowIds(), (QVector<int>{ids["Anna"], ids["Bert"], ids["Carla"]}));
    tab.view()->setCurrentIndex(tab.view()->model()->index(1, 0));
    onNextModalPress("&Ok", [](QWidget* editor) {
        auto* name = editor->findChild<QLineEdit*>();
        QCOMPARE(name->text(), QStringLiteral("Bert"));
        name->setText("Berta");
    });
    tab.vEditDriver();
    QCOMPARE(CDriverList::driverWithId(ids["Bert"]).name(), QStringLiteral("Berta"));
    selectRows(tab.view(), {0, 2});
    tab.vDelDriver();
    QCOMPARE(dialogs.lastText("question"),
             QStringLiteral("Sind Sie sicher, dass Sie die Fahrer Anna, Carla löschen möchten?"));
    QCOMPARE(CDriverList::count(), 1);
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
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QVERIFY(accepted.isValid());
    onNextModal([&dialog, tab](QWidget* modal) {
        CSettingsListTab* list =
            tab == "cars" ? static_cast<CSettingsListTab*>(dialog.carTab()) : dialog.driverTab();
        dialog.tabs()->setCurrentWidget(list);
        QTreeView* view = list->view();
        view->setCurrentIndex(view->model()->index(0, 0));
        view->setFocus();
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(view, Qt::Key(key));
        QVERIFY(modal->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), modal);
        QVERIFY(clickButton(modal, "&Abbrechen"));
    });
    QCOMPARE(dialog.execDialog(), 0);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(dialogs.unexpected, 0);
}

QTEST_MAIN(TestSettingsListTabs)
#include "tst_settingslisttabs.moc"
