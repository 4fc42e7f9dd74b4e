/*
 * Drives the tournament dialog as a user would, against a fresh database with known drivers and
 * cars, and then looks at what reached the tournament record. Because the dialog blocks while it
 * is open, each test hands its clicks and checks over as a function that runs inside the modal
 * loop. Message boxes go to a fake that records the calls and gives queued answers. Drivers and
 * cars are compared by id, since two of each share a name. Handlers and answers must be in place
 * before the click that needs them.
 */
#include "KurvomatTranslations.h"

#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "common/RenderChecks.h"
#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "database/CDriverList.h"
#include "database/FreshDatabaseDir.h"
#include "tournament/CKovexTournament.h"
#include "tournament/CTournamentList.h"
#include "tournament/CTournamentManager.h"
#include "tournament/CTournamentParticipantWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Ids = QVector<int>;

// Our dialogs lay out plain push buttons: press one by its text.
bool clickButton(QWidget* window, const QString& text)
{
    // The text has to match completely, including the "&" of the shortcut. Comparing the window
    // skips buttons of a child dialog, which findChildren also returns. The result is false when
    // nothing matched, so callers can fail or close the window themselves.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->window() == window) {
            button->click();
            return true;
        }
    }
    return false;
}

// Runs the dialog; `act` works on it while it is open, and whatever is left open is rejected.
int run(CKovexTournament& dialog, std::function<void()> act)
{
    // Registered first, because execDialog returns only after the dialog has closed. A failed
    // QCOMPARE or QVERIFY in `act` leaves just that function, so the reject below still ends the
    // dialog and the test does not hang.
    onNextModal([&dialog, act](QWidget*) {
        act();
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.execDialog();
}

// Types a name into the next editor and presses its button.
void onNextEditor(const QString& name, const QString& button)
{
    onNextModal([name, button](QWidget* editor) {
        // Prefers the field with the object name "name" and otherwise takes the first line edit.
        // An editor without any line edit would break the call to first() below.
        QList<QLineEdit*> edits = editor->findChildren<QLineEdit*>("name");
        if (edits.isEmpty())
            edits = editor->findChildren<QLineEdit*>();
        edits.first()->setText(name);
        // Without the button the editor would stay open and block the test, so it is rejected
        // instead.
        if (!clickButton(editor, button))
            qobject_cast<QDialog*>(editor)->reject();
    });
}

} // namespace

class TestTournamentDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void acceptWritesTheRowsById_data();
    void acceptWritesTheRowsById();
    void closing_data();
    void closing();
    void raceSettingsReachTheRecordOnlyOnOk_data();
    void raceSettingsReachTheRecordOnlyOnOk();
    void rowsWithoutAChoiceAreRefused_data();
    void rowsWithoutAChoiceAreRefused();
    void rowsAreAddedAndRemoved();
    void newDriverOrCarKeepsEveryChoice_data();
    void newDriverOrCarKeepsEveryChoice();
    void guestCarsAreHiddenByChoice();
    void managerOpensTheDialogByDefault();
    void rendersInBothLanguages_data();
    void rendersInBothLanguages();
    void longNamesAreCutWithEllipsisAndTooltip_data();
    void longNamesAreCutWithEllipsisAndTooltip();

private:
    CTournament recordOf(const Ids& drivers, const Ids& cars) const;
    static Ids driverIds(const CTournament& record);
    static Ids carIds(const CTournament& record);
    static Ids rowDriverIds(const CKovexTournament& dialog);
    static Ids rowCarIds(const CKovexTournament& dialog);

    std::unique_ptr<FreshDatabaseDir> m_dir;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    // Stored drivers besides the lists' default ones ("Unbekannt"): 0 "Anna", 1 "Anna", 2 "Bert";
    // cars: 0 "Blitz", 1 "Blitz", 2 "Ente" (a guest), 3 "Zora".
    Ids m_driverIds;
    // Database ids in the order of creation. The tests name drivers and cars by their position in
    // these lists, because the real ids are known only after init.
    Ids m_carIds;
};

void TestTournamentDialog::init()
{
    // The directory comes before the database, which is opened by its bare file name. cleanup goes
    // the opposite way and releases the database before the directory object.
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<CFakeDialogs>();
    QVERIFY(CDatabase::instance()->openDatabase("kurvomat.db"));
    CDriverList drivers;
    m_driverIds.clear();
    // "Anna" is stored twice on purpose: a dialog that looked drivers up by name would mix up the
    // two ids.
    for (const char* name : {"Anna", "Anna", "Bert"}) {
        CDriver driver;
        driver.setName(name);
        m_driverIds << drivers.addDriver(driver);
    }
    CCarList cars;
    m_carIds.clear();
    for (const char* name : {"Blitz", "Blitz", "Ente", "Zora"}) {
        CCar car;
        car.setName(name);
        car.setGuest(QByteArray(name) == "Ente");
        m_carIds << cars.addCar(car);
    }
    // The row widgets report id 0 when nothing is chosen, so a stored entry with that id could not
    // be told from a missing choice.
    QVERIFY(!m_driverIds.contains(0) && !m_carIds.contains(0));
}

void TestTournamentDialog::cleanup()
{
    // Widgets given to deleteLater wait for an event loop, and none runs here. Sending the events
    // now destroys them before the check below counts windows and before the database is released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    CDatabase::release();
    m_dialogs.reset();
    m_dir.reset();
}

// Takes positions in m_driverIds and m_carIds, not ids: recordOf({0, 2}, {-1, 3}) gives "Anna"
// with an empty car and "Bert" with "Zora". The data is read from the database at this moment, so
// later changes there do not reach the record.
CTournament TestTournamentDialog::recordOf(const Ids& drivers, const Ids& cars) const
{
    CTournament record;
    for (int i : drivers)
        record.addDriver(CDriverList::driverWithId(m_driverIds.at(i)));
    // -1: a participant whose car no longer exists.
    for (int i : cars)
        record.addCar(i >= 0 ? CCarList::carWithId(m_carIds.at(i)) : CCar());
    return record;
}

Ids TestTournamentDialog::driverIds(const CTournament& record)
{
    Ids ids;
    for (int i = 0; i < record.driverCount(); ++i)
        ids << record.driver(i).id();
    return ids;
}

Ids TestTournamentDialog::carIds(const CTournament& record)
{
    Ids ids;
    for (int i = 0; i < record.carCount(); ++i)
        ids << record.car(i).id();
    return ids;
}

// Reads the choices from the open rows from top to bottom. A row without a driver contributes 0,
// so the list keeps one entry for each row.
Ids TestTournamentDialog::rowDriverIds(const CKovexTournament& dialog)
{
    Ids ids;
    for (const CTournamentParticipantWidget* row : dialog.participants())
        ids << row->driverId();
    return ids;
}

Ids TestTournamentDialog::rowCarIds(const CKovexTournament& dialog)
{
    Ids ids;
    for (const CTournamentParticipantWidget* row : dialog.participants())
        ids << row->carId();
    return ids;
}

void TestTournamentDialog::acceptWritesTheRowsById_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Ids>("drivers");
    QTest::addColumn<Ids>("cars");
    QTest::addColumn<bool>("guestCarsShown");

    QTest::newRow("lane rotation, one participant") << 0 << Ids{2} << Ids{3} << false;
    // The two drivers called "Anna" and the two cars called "Blitz" stand in reverse order. A
    // search by name would find the same entry for both rows, and the id lists would no longer
    // match.
    QTest::newRow("groups, drivers and cars of one name stay apart")
        << 3 << Ids{1, 0, 2} << Ids{1, 0, 3} << false;
    QTest::newRow("one driver twice") << 3 << Ids{2, 2} << Ids{0, 3} << false;
    // Car 2 is the guest "Ente". The check box has to be on from the start, as the row could not
    // show its car otherwise.
    QTest::newRow("a guest car is shown for its participant")
        << 0 << Ids{0, 1} << Ids{2, 0} << true;
}

void TestTournamentDialog::acceptWritesTheRowsById()
{
    QFETCH(int, mode);
    QFETCH(Ids, drivers);
    QFETCH(Ids, cars);
    QFETCH(bool, guestCarsShown);

    CTournament record = recordOf(drivers, cars);
    record.setTournamentMode(mode);
    // The training values differ from the defaults of a new record, so that the checks at the end
    // can tell whether accepting put them back.
    record.setTrainingMode(2);
    record.setTrainingNumberOfLaps(9);
    record.setTrainingDuration(QTime(0, 4, 0));
    CRaceSettings settings;
    settings.setNumberOfLaps(17);
    record.setRaceSettings(settings);
    // Taken before the dialog opens, because Ok writes the participants of the record anew.
    const Ids wantedDrivers = driverIds(record);
    const Ids wantedCars = carIds(record);

    CKovexTournament dialog(&record);
    const int result = run(dialog, [&]() {
        // Mode 3 belongs to the "oneRace" button; the other mode used here, 0, belongs to
        // "everyLaneOnce".
        QCOMPARE(dialog.findChild<QRadioButton*>("oneRace")->isChecked(), mode == 3);
        QCOMPARE(dialog.findChild<QRadioButton*>("everyLaneOnce")->isChecked(), mode != 3);
        QCOMPARE(dialog.findChild<QCheckBox*>("showGuestCars")->isChecked(), guestCarsShown);
        QCOMPARE(rowDriverIds(dialog), wantedDrivers);
        QCOMPARE(rowCarIds(dialog), wantedCars);
        QVERIFY(clickButton(&dialog, "&Ok"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_dialogs->calls.size(), 0);
    QCOMPARE(record.tournamentMode(), mode);
    QCOMPARE(driverIds(record), wantedDrivers);
    QCOMPARE(carIds(record), wantedCars);
    // Ids alone could come from empty cars with a number; the name shows that the stored car
    // itself was copied.
    QCOMPARE(record.car(0).name(), CCarList::carWithId(wantedCars.at(0)).name());
    // The race settings outlive Ok, while the training values return to mode 0, 5 laps and one
    // minute.
    QCOMPARE(record.raceSettings().numberOfLaps(), 17);
    QCOMPARE(record.trainingMode(), 0);
    QCOMPARE(record.trainingNumberOfLaps(), 5);
    QCOMPARE(record.trainingDuration(), QTime(0, 1, 0));
}

void TestTournamentDialog::closing_data()
{
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");

    // The answer 0 is a filler for rows in which no question is asked.
    QTest::newRow("cancel") << false << "&Abbrechen" << 0 << int(QDialog::Rejected);
    QTest::newRow("cancel in progress asks nothing")
        << true << "&Abbrechen" << 0 << int(QDialog::Rejected);
    QTest::newRow("ok") << false << "&Ok" << 0 << int(QDialog::Accepted);
    QTest::newRow("ok in progress, Ja")
        << true << "&Ok" << int(QMessageBox::Yes) << int(QDialog::Accepted);
    QTest::newRow("ok in progress, Nein")
        << true << "&Ok" << int(QMessageBox::No) << int(QDialog::Rejected);
}

void TestTournamentDialog::closing()
{
    QFETCH(bool, inProgress);
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(int, result);

    CTournament record = recordOf({0, 2}, {0, 3});
    record.setInProgress(inProgress);
    record.setTrainingNumberOfLaps(9);
    // Only Ok on a running tournament asks. An answer is queued just for that case, and the counts
    // below show that no other box appeared.
    const bool asks = inProgress && button == "&Ok";
    if (asks)
        m_dialogs->answers << QMessageBox::StandardButton(answer);

    CKovexTournament dialog(&record);
    const int closed = run(dialog, [&]() {
        // Both changes are made in each row, so a cancelled dialog has something to throw away.
        // Accepted, the record has 3 participants and mode 3; otherwise it keeps 2 participants
        // and mode 0.
        dialog.findChild<QRadioButton*>("oneRace")->click();
        QVERIFY(clickButton(&dialog, "Teilnehmer hinzufügen"));
        QVERIFY(clickButton(&dialog, button));
    });
    QCOMPARE(closed, result);
    QCOMPARE(m_dialogs->count("question"), asks ? 1 : 0);
    QCOMPARE(m_dialogs->unexpected, 0);
    if (asks)
        QCOMPARE(m_dialogs->calls.first().title, QString("Laufenden Wettkampf abbrechen?"));
    const bool written = result == QDialog::Accepted;
    QCOMPARE(record.driverCount(), written ? 3 : 2);
    QCOMPARE(record.carCount(), written ? 3 : 2);
    QCOMPARE(record.tournamentMode(), written ? 3 : 0);
    // Accepting ends the running tournament. After "Nein" or a cancel the flag stays as it was,
    // and so do the 9 training laps.
    QCOMPARE(record.isInProgress(), inProgress && !written);
    QCOMPARE(record.trainingNumberOfLaps(), written ? 5 : 9);

    // The next opening starts from the record again.
    run(dialog, [&]() {
        // The same dialog object is opened again. After a cancel it must have dropped the third
        // row and gone back to the other mode.
        QCOMPARE(dialog.participants().size(), record.driverCount());
        QCOMPARE(dialog.findChild<QRadioButton*>("oneRace")->isChecked(), written);
    });
}

void TestTournamentDialog::raceSettingsReachTheRecordOnlyOnOk_data()
{
    QTest::addColumn<QString>("settingsButton");
    QTest::addColumn<QString>("tournamentButton");
    // The record starts with 17 laps and the inner dialog enters 33. The new number arrives only
    // if both dialogs are accepted.
    QTest::addColumn<int>("laps");
    QTest::newRow("both accepted") << "&Ok"
                                   << "&Ok" << 33;
    QTest::newRow("tournament cancelled") << "&Ok"
                                          << "&Abbrechen" << 17;
    QTest::newRow("race settings cancelled") << "&Abbrechen"
                                             << "&Ok" << 17;
}

void TestTournamentDialog::raceSettingsReachTheRecordOnlyOnOk()
{
    QFETCH(QString, settingsButton);
    QFETCH(QString, tournamentButton);
    QFETCH(int, laps);

    CTournament record = recordOf({0}, {0});
    CRaceSettings settings;
    settings.setNumberOfLaps(17);
    record.setRaceSettings(settings);
    CKovexTournament dialog(&record);
    run(dialog, [&]() {
        // The handler for the inner dialog is set before the click on "Renneinstellungen", since
        // that click does not return while the race settings are open.
        onNextModal([settingsButton](QWidget* raceSettings) {
            raceSettings->findChild<QSpinBox*>("numberOfLaps")->setValue(33);
            if (!clickButton(raceSettings, settingsButton))
                qobject_cast<QDialog*>(raceSettings)->reject();
        });
        QVERIFY(clickButton(&dialog, "Renneinstellungen"));
        QVERIFY(clickButton(&dialog, tournamentButton));
    });
    QCOMPARE(record.raceSettings().numberOfLaps(), laps);
    // The next opening shows the record's settings again.
    run(dialog, [&]() {
        onNextModal([laps](QWidget* raceSettings) {
            // After a cancelled tournament dialog this has to be 17 again, although the inner
            // dialog had accepted 33 before.
            QCOMPARE(raceSettings->findChild<QSpinBox*>("numberOfLaps")->value(), laps);
            qobject_cast<QDialog*>(raceSettings)->reject();
        });
        QVERIFY(clickButton(&dialog, "Renneinstellungen"));
    });
}

void TestTournamentDialog::rowsWithoutAChoiceAreRefused_data()
{
    QTest::addColumn<bool>("carMissing");
    QTest::newRow("car no longer stored") << true;
    QTest::newRow("driver no longer stored") << false;
}

void TestTournamentDialog::rowsWithoutAChoiceAreRefused()
{
    QFETCH(bool, carMissing);

    CTournament record = recordOf({0, 2}, {carMissing ? -1 : 0, 3});
    if (!carMissing) {
        // Deleted after the record was filled, so the record still holds the driver's id while the
        // database no longer knows it.
        CDriverList().removeDriverWithId(m_driverIds.at(0));
        // Marked as running so that the test also covers the order of the checks: incomplete rows
        // are refused before the question about the running tournament.
        record.setInProgress(true);
    }
    CKovexTournament dialog(&record);
    const int result = run(dialog, [&]() {
        CTournamentParticipantWidget* row = dialog.participants().at(0);
        // Index -1 means that the box shows no choice. Falling back to the first entry would
        // silently swap in another driver or car.
        QCOMPARE(carMissing ? row->carIndex() : row->driverIndex(), -1);
        QVERIFY(clickButton(&dialog, "&Ok"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_dialogs->count("warning"), 1);
        // The warning names the row counted from 1, so the first row, index 0, appears as "1".
        QVERIFY(m_dialogs->lastText("warning").contains("1"));
        QCOMPARE(m_dialogs->count("question"), 0);
        QCOMPARE(record.driverCount(), 2);

        if (carMissing)
            row->setCarId(m_carIds.at(1));
        else
            row->setDriverId(m_driverIds.at(1));
        // Used only for the missing driver, where the tournament is running. With the missing car
        // no question comes and the answer stays in the queue.
        m_dialogs->answers << QMessageBox::Yes;
        QVERIFY(clickButton(&dialog, "&Ok"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_dialogs->count("warning"), 1);
    // The repaired row holds the replacement and the second row is unchanged. With the car
    // missing, the drivers are 0 and 2 and the cars 1 and 3.
    QCOMPARE(driverIds(record), Ids({m_driverIds.at(carMissing ? 0 : 1), m_driverIds.at(2)}));
    QCOMPARE(carIds(record), Ids({m_carIds.at(carMissing ? 1 : 0), m_carIds.at(3)}));
}

void TestTournamentDialog::rowsAreAddedAndRemoved()
{
    CTournament record;
    CKovexTournament dialog(&record);
    run(dialog, [&]() {
        for (int i = 0; i < 3; ++i)
            QVERIFY(clickButton(&dialog, "Teilnehmer hinzufügen"));
        QCOMPARE(dialog.participants().size(), 3);
        // A new row shows the first entries.
        QCOMPARE(dialog.participants().at(2)->driverText(), QString("Anna"));
        QCOMPARE(dialog.participants().at(2)->carText(), QString("Blitz"));
        // Gives the three rows different drivers (1, 0, 2), so the checks can tell which row has
        // gone.
        dialog.participants().at(0)->setDriverId(m_driverIds.at(1));
        dialog.participants().at(2)->setDriverId(m_driverIds.at(2));

        dialog.participants().at(1)->findChild<QAbstractButton*>("remove")->click();
        QCOMPARE(dialog.participants().size(), 2);
        // The rows behind a removed one move up: the former row 2 now has index 1. Without that
        // its own remove button would point past the end of the list.
        QCOMPARE(dialog.participants().at(0)->index(), 0);
        QCOMPARE(dialog.participants().at(1)->index(), 1);
        QCOMPARE(rowDriverIds(dialog), Ids({m_driverIds.at(1), m_driverIds.at(2)}));
        // The lists are read again while the removed row still waits for its deletion.
        dialog.findChild<QCheckBox*>("showGuestCars")->click();
        QCOMPARE(rowCarIds(dialog), Ids({m_carIds.at(0), m_carIds.at(0)}));
        // Takes away the last row, so Ok must write a single participant with driver 1 and neither
        // of the removed ones.
        dialog.participants().at(1)->findChild<QAbstractButton*>("remove")->click();
        QVERIFY(clickButton(&dialog, "&Ok"));
    });
    QCOMPARE(driverIds(record), Ids({m_driverIds.at(1)}));
    QCOMPARE(carIds(record), Ids({m_carIds.at(0)}));
}

void TestTournamentDialog::newDriverOrCarKeepsEveryChoice_data()
{
    QTest::addColumn<bool>("car");
    QTest::addColumn<QString>("button");
    QTest::newRow("driver") << false << "&Ok";
    QTest::newRow("driver, editor cancelled") << false << "&Abbrechen";
    QTest::newRow("car") << true << "&Ok";
    QTest::newRow("car, editor cancelled") << true << "&Abbrechen";
}

void TestTournamentDialog::newDriverOrCarKeepsEveryChoice()
{
    QFETCH(bool, car);
    QFETCH(QString, button);
    const bool created = button == "&Ok";

    CTournament record = recordOf({2, 1}, {3, 1});
    CKovexTournament dialog(&record);
    run(dialog, [&]() {
        const Ids drivers = rowDriverIds(dialog);
        const Ids cars = rowCarIds(dialog);
        // The new name sorts before every choice.
        onNextEditor("Aaron", button);
        QVERIFY(clickButton(&dialog, car ? "neues Fahrzeug anlegen" : "neuen Fahrer anlegen"));
        QCOMPARE(dialog.driversOrCarsCreated(), created);
        // With "Aaron" in front, "Bert" moves from position 2 to 3. A row that kept its position
        // instead of its id would now show the second "Anna".
        QCOMPARE(rowDriverIds(dialog), drivers);
        QCOMPARE(rowCarIds(dialog), cars);
        auto* box = dialog.participants().at(0)->findChild<QComboBox*>(car ? "car" : "driver");
        // The new entry is offered in the existing rows at once, and after a cancelled editor it
        // is in none of the lists.
        QCOMPARE(box->findText("Aaron") >= 0, created);
    });
    // Three drivers plus the default one make 4, and four cars plus the default one make 5. A
    // finished editor adds one to its own list only.
    QCOMPARE(CDriverList::count(), car || !created ? 4 : 5);
    QCOMPARE(CCarList::count(), !car || !created ? 5 : 6);
    // Every opening starts without new drivers or cars.
    run(dialog, [&]() { QVERIFY(!dialog.driversOrCarsCreated()); });
}

void TestTournamentDialog::guestCarsAreHiddenByChoice()
{
    // "Ente" is a guest car sorting before the chosen "Zora".
    CTournament record = recordOf({0, 2}, {3, 1});
    CKovexTournament dialog(&record);
    run(dialog, [&]() {
        auto* guests = dialog.findChild<QCheckBox*>("showGuestCars");
        QVERIFY(!guests->isChecked());
        auto* box = dialog.participants().at(0)->findChild<QComboBox*>("car");
        QCOMPARE(box->findText("Ente"), -1);
        // Five cars are stored with the default one, and the guest is left out.
        QCOMPARE(box->count(), 4);

        guests->click();
        QVERIFY(box->findText("Ente") >= 0);
        // "Ente" now stands before "Zora" and moves it down by one position, yet the row keeps the
        // same car id.
        QCOMPARE(rowCarIds(dialog), Ids({m_carIds.at(3), m_carIds.at(1)}));
        dialog.participants().at(1)->setCarId(m_carIds.at(2));
        // Hidden again, the guest car is no choice: that row has to choose anew.
        guests->click();
        // Id 0 marks the row that lost its guest car. The other row moves back up in the list and
        // keeps "Zora".
        QCOMPARE(rowCarIds(dialog), Ids({m_carIds.at(3), 0}));
        QVERIFY(clickButton(&dialog, "&Ok"));
        QCOMPARE(m_dialogs->count("warning"), 1);
        dialog.participants().at(1)->setCarId(m_carIds.at(0));
        QVERIFY(clickButton(&dialog, "&Ok"));
    });
    QCOMPARE(carIds(record), Ids({m_carIds.at(3), m_carIds.at(0)}));
}

void TestTournamentDialog::managerOpensTheDialogByDefault()
{
    // The manager gets no dialog from the test and has to open its own. The flag is set inside the
    // handler, so it stays false if no dialog appears or if it is of another class.
    CTournamentManager manager;
    bool opened = false;
    onNextModal([&opened](QWidget* window) {
        opened = qobject_cast<CKovexTournament*>(window) != nullptr;
        QVERIFY(clickButton(window, "Teilnehmer hinzufügen"));
        QVERIFY(clickButton(window, "&Ok"));
    });
    manager.showConfigureTournament();
    QVERIFY(opened);
    QCOMPARE(manager.tournament().driverCount(), 1);
    // A new list reads the tournament back, which shows that it was stored and not just kept in
    // the manager. The added row was left at its first entry, the first "Anna".
    CTournamentList stored;
    QCOMPARE(stored.count(), 1);
    QCOMPARE(stored.tournament(0).driver(0).id(), m_driverIds.at(0));
}

void TestTournamentDialog::longNamesAreCutWithEllipsisAndTooltip_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("driver") << "driver";
    QTest::newRow("car") << "car";
}

// A name of 120 characters (the editors' limit) was cut by the box's edge, without "…" and
// without a tooltip.
void TestTournamentDialog::longNamesAreCutWithEllipsisAndTooltip()
{
    QFETCH(QString, box);
    // 5 characters plus 115 wide ones make the 120, too long for the box at its normal width.
    const QString name = QStringLiteral("Anna ") + QString(115, QLatin1Char('W'));
    // Renamed directly in the table, and before recordOf reads the driver and the car, so the
    // record and the boxes carry the same long name.
    QSqlQuery rename;
    rename.prepare(box == "driver" ? "UPDATE driver SET name = ? WHERE id = ?"
                                   : "UPDATE cars SET name = ? WHERE id = ?");
    rename.addBindValue(name);
    rename.addBindValue(box == "driver" ? m_driverIds.at(2) : m_carIds.at(3));
    QVERIFY(rename.exec());
    CTournament record = recordOf({2}, {3});
    CKovexTournament dialog(&record);
    QString tooltip;
    int width = 0;
    run(dialog, [&]() {
        auto* combo = dialog.participants().at(0)->findChild<QComboBox*>(box);
        QCOMPARE(combo->currentText(), name);
        width = combo->width();
        // Makes sure that the name really does not fit; with a box wide enough the tooltip would
        // prove nothing.
        QVERIFY(width < combo->fontMetrics().horizontalAdvance(name));
        // Grabbing paints the box right away, so the tooltip is read after a paint and not before
        // the first one.
        combo->grab();
        tooltip = combo->toolTip();
    });
    // Compared after the dialog has closed. If a check inside failed early, the tooltip is still
    // empty and this fails as well.
    QCOMPARE(tooltip, name);
}

void TestTournamentDialog::rendersInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de"
                        << "Wettkampfkonfiguration";
    QTest::newRow("en") << "en"
                        << "Tournament configuration";
}

void TestTournamentDialog::rendersInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QTranslator translator;
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        // Installed before the dialog is built, because the title is compared before the dialog is
        // ever opened.
        QCoreApplication::installTranslator(&translator);
    }
    // Seven participants fill the list, and the fifth has no stored car, so a row without a choice
    // is rendered too. The guest car is left out.
    CTournament record = recordOf({0, 1, 2, 0, 1, 2, 0}, {0, 1, 3, 3, -1, 0, 1});
    CKovexTournament dialog(&record);
    QCOMPARE(dialog.windowTitle(), title);
    run(dialog, [&]() {
        auto* tabs = dialog.findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Lets the new tab finish its layout and painting before the texts are measured.
            QApplication::processEvents();
            const QStringList clipped = clippedTexts(&dialog);
            // Joining the clipped texts puts them into the failure message, so the log names the
            // captions that need room.
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(" | ")));
            saveRender(&dialog, QString("tournament-%1-%2").arg(tab).arg(language));
        }
    });
    // In the German row nothing was installed, and the call has no effect.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestTournamentDialog)
#include "tst_tournamentdialog.moc"
