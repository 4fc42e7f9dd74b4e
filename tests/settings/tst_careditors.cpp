/*
 * Drives the car editor and its free-field configuration dialog as an operator would, and checks
 * what ends up in the CCar or CCarEditorConfig handed in. A call with a record blocks until its
 * dialog closes, so a test first queues the operator's part with onNextModalPress or onNextModal
 * and then calls editCar, newCar or editConfig, which return 1 for OK and 0 for cancel. The stored
 * settings are put back to the defaults before each test. Afterwards the shared editor is
 * destroyed and no top-level widget may be left.
 */
#include "DialogHelpers.h"

#include "model/CCar.h"
#include "model/CCarEditorConfig.h"
#include "model/SettingsStore.h"
#include "settings/CCarEditorConfigDlg.h"
#include "settings/CCarEditorDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

// Lets a CCar travel inside a QVariant, which addColumn<CCar> and QFETCH(CCar) need. The macro has
// to stand outside the anonymous namespace and before those uses.
Q_DECLARE_METATYPE(CCar)

namespace {

// Builds a new car on each call, so a test can edit one copy and compare it with a second
// fullCar() as the untouched reference. Class 4 is one the class box offers.
CCar fullCar()
{
    CCar car;
    car.setId(17);
    car.setName("Porsche 917k #12");
    car.setOriginalManufacturer("Porsche");
    car.setOriginalType("917k");
    car.setStartNumber("12");
    car.setScale(32);
    car.setCarClass(4);
    car.setModelManufacturer("Carrera");
    car.setChassis("D124");
    car.setComment("neue Reifen");
    CFuelTank tank;
    tank.setTank(80.5, 12.25);
    // The second arguments are lap times in ms. 1000 and 10000 are the very times the editor
    // writes back, so an unchanged OK leaves the consumption curve as it is.
    tank.setFastLapUsage(4.5, 1000);
    tank.setSlowLapUsage(0.75, 10000);
    tank.setLevelPercent(40);
    tank.setEnabled(false);
    car.setTank(tank);
    car.setDistanceDriven(123456);
    car.setFreeField0("rot");
    car.setFreeField1("weich");
    car.setFreeField2("Magnet raus");
    // The default configuration does not show field 3, yet its text has to come through an OK
    // unharmed.
    car.setFreeField3("versteckt 3");
    car.setFreeField9("versteckt 9");
    car.setGuest(true);
    return car;
}

// Lists the ten fields in index order, so that one QCOMPARE covers them and reports the index of
// the first difference.
QStringList freeFields(const CCar& car)
{
    return {car.freeField0(), car.freeField1(), car.freeField2(), car.freeField3(),
            car.freeField4(), car.freeField5(), car.freeField6(), car.freeField7(),
            car.freeField8(), car.freeField9()};
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but its
// remaining lines still run. The lap times belonging to the two usages are not compared here;
// editAndOkUnchangedKeepsTheCar checks them through usageForLap.
void compareCars(const CCar& actual, const CCar& expected)
{
    QCOMPARE(actual.id(), expected.id());
    QCOMPARE(actual.name(), expected.name());
    QCOMPARE(actual.originalManufacturer(), expected.originalManufacturer());
    QCOMPARE(actual.originalType(), expected.originalType());
    QCOMPARE(actual.startNumber(), expected.startNumber());
    QCOMPARE(actual.scale(), expected.scale());
    QCOMPARE(actual.carClass(), expected.carClass());
    QCOMPARE(actual.modelManufacturer(), expected.modelManufacturer());
    QCOMPARE(actual.chassis(), expected.chassis());
    QCOMPARE(actual.comment(), expected.comment());
    QCOMPARE(actual.tank().tankSize(), expected.tank().tankSize());
    QCOMPARE(actual.tank().reserveLevel(), expected.tank().reserveLevel());
    QCOMPARE(actual.tank().fastLapUsage(), expected.tank().fastLapUsage());
    QCOMPARE(actual.tank().slowLapUsage(), expected.tank().slowLapUsage());
    QCOMPARE(actual.tank().level(), expected.tank().level());
    QCOMPARE(actual.tank().isEnabled(), expected.tank().isEnabled());
    QCOMPARE(actual.distanceDriven(), expected.distanceDriven());
    QCOMPARE(freeFields(actual), freeFields(expected));
    QCOMPARE(actual.isGuest(), expected.isGuest());
}

} // namespace

// QtTest calls init and cleanup around every data row, not just once per test function, so rows
// share neither settings nor an editor.
class TestCarEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configDialogNullRecord();
    void configDialogWritesBackOnlyOnOk_data();
    void configDialogWritesBackOnlyOnOk();
    void configDialogDisablesSwitchedOffTitles();

    void nullCarShowsNothing();
    void editAndOkUnchangedKeepsTheCar_data();
    void editAndOkUnchangedKeepsTheCar();
    void cancelLeavesTheCar();
    void newCarStartsFromDefaults();
    void automaticNameGrowsUntilTheOperatorTypesOne();
    void operatorChosenClassReplacesAnUnknownOne();
    void distanceChangesOnlyAfterChange();
    void returnInAFieldPressesOk_data();
    void returnInAFieldPressesOk();
    void configureEditorAppliesAtOnce_data();
    void configureEditorAppliesAtOnce();

private:
    // Held as a member so that cleanup can destroy it before looking for leftover windows. It
    // stays null in the tests that use only the configuration dialog.
    std::unique_ptr<CCarEditorDlg> m_editor;
};

// Clears the store and writes the defaults into it. The temporary QSettings is destroyed at the
// end of its statement, which flushes the clearing before load() reads; load() then yields the
// defaults and save() makes them the stored state.
void TestCarEditors::init()
{
    std::unique_ptr<QSettings>(SettingsStore::create())->clear();
    CCarEditorConfig defaults;
    defaults.load();
    defaults.save();
}

// The editor has no parent and is a top-level widget itself, even while hidden, so it must go
// before the list is checked.
void TestCarEditors::cleanup()
{
    m_editor.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// No handler is queued here: a dialog that opened for a null record would find nobody to press its
// buttons. The call has to return 0 at once.
void TestCarEditors::configDialogNullRecord()
{
    CCarEditorConfigDlg dialog(nullptr);
    QCOMPARE(dialog.editConfig(nullptr), 0);
    QVERIFY(!dialog.isVisible());
}

void TestCarEditors::configDialogWritesBackOnlyOnOk_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok stores the rows") << "&Ok" << 1;
    QTest::newRow("cancel keeps the record") << "&Abbrechen" << 0;
}

// The expected record is derived from a copy taken before the dialog opens. After OK it differs in
// exactly the three values the handler changed; after cancel it equals the copy, although the same
// changes were made on screen.
void TestCarEditors::configDialogWritesBackOnlyOnOk()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    CCarEditorConfig config;
    config.load();
    const CCarEditorConfig before = config;

    CCarEditorConfigDlg dialog(nullptr);
    onNextModalPress(button, [](QWidget* dlg) {
        // The lookups count on boxes and edits being created in field order: index 5 belongs to
        // free field 5, and index 9 carries the placeholder "Freifeld 10". Another pair of widgets
        // added in front would shift every index.
        const auto boxes = dlg->findChildren<QCheckBox*>();
        const auto edits = dlg->findChildren<QLineEdit*>();
        QCOMPARE(boxes.size(), 10);
        boxes.at(0)->setChecked(false); // switched off, title kept
        boxes.at(5)->setChecked(true);
        edits.at(5)->setText("Motor");
        QCOMPARE(edits.at(9)->placeholderText(), QString("Freifeld 10"));
    });
    QCOMPARE(dialog.editConfig(&config), result);

    CCarEditorConfig expected = before;
    if (result == 1) {
        expected.setShowFreeField0(false);
        expected.setShowFreeField5(true);
        expected.setTitleFreeField5("Motor");
    }
    QVERIFY(config == expected);
    QCOMPARE(config.titleFreeField0(), QString("Farbe"));
}

// A title can be edited only while its box is ticked. The config is not loaded from the store, so
// field 1 is the only one shown, and the title of the hidden field 4 must still appear in its
// disabled edit.
void TestCarEditors::configDialogDisablesSwitchedOffTitles()
{
    CCarEditorConfig config;
    config.setShowFreeField1(true);
    config.setTitleFreeField4("hidden");
    CCarEditorConfigDlg dialog(nullptr);
    onNextModalPress("&Abbrechen", [](QWidget* dlg) {
        const auto boxes = dlg->findChildren<QCheckBox*>();
        const auto edits = dlg->findChildren<QLineEdit*>();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(edits.at(i)->isEnabled(), i == 1);
        QCOMPARE(edits.at(4)->text(), QString("hidden"));
        // Ticking the box enables the edit while the dialog is open, without waiting for OK.
        boxes.at(4)->setChecked(true);
        QVERIFY(edits.at(4)->isEnabled());
    });
    QCOMPARE(dialog.editConfig(&config), 0);
}

// Covers both entry points with a null car; as no handler is queued, each has to return before it
// opens anything.
void TestCarEditors::nullCarShowsNothing()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    QCOMPARE(m_editor->newCar(nullptr), 0);
    QCOMPARE(m_editor->editCar(nullptr), 0);
    QVERIFY(!m_editor->isVisible());
}

void TestCarEditors::editAndOkUnchangedKeepsTheCar_data()
{
    QTest::addColumn<CCar>("car");
    QTest::addColumn<CCar>("expected");

    const CCar full = fullCar();
    QTest::newRow("every field set") << full << full;

    // The class box offers 1 to 5. For a number outside it the box has nothing to select, and an
    // unchanged OK must keep that number instead of writing a listed one.
    for (int carClass : {0, 6, -1}) {
        CCar odd = full;
        odd.setCarClass(carClass);
        QTest::newRow(qPrintable(QString("class %1 outside the list").arg(carClass))) << odd << odd;
    }

    // These texts exceed what the fields let an operator type. As long as nobody edits them they
    // must be stored in full, not cut to the field's limit.
    CCar longTexts = full;
    longTexts.setName(QString(150, 'n'));
    longTexts.setComment(QString(300, 'c'));
    longTexts.setStartNumber("1234");
    longTexts.setFreeField0(QString(130, 'f'));
    longTexts.setFreeField7(QString(200, 'h'));
    QTest::newRow("imported texts longer than the fields") << longTexts << longTexts;

    // The spin boxes limit and round what they show, and OK stores the shown values: tank size
    // 1500.0 becomes 999.99, reserve 12.346 becomes 12.35, slow-lap usage 0.0 becomes 0.1. Its lap
    // time moves from 5000 to 10000 ms, while the fast-lap pair is already in range and stays.
    CCar odd = full;
    CFuelTank tank = odd.tank();
    tank.setTank(1500.0, 12.346);
    tank.setSlowLapUsage(0.0, 5000);
    tank.setFastLapUsage(4.5, 1000);
    odd.setTank(tank);
    CCar rounded = odd;
    CFuelTank roundedTank = tank;
    roundedTank.setTank(999.99, 12.35);
    roundedTank.setSlowLapUsage(0.1, 10000);
    rounded.setTank(roundedTank);
    QTest::newRow("tank values clamped and rounded") << odd << rounded;
}

// Two cars pass through the same editor. The first leaves class 5 selected, which would show up in
// the second if the editor did not reset the box for a class it does not know.
void TestCarEditors::editAndOkUnchangedKeepsTheCar()
{
    QFETCH(CCar, car);
    QFETCH(CCar, expected);
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    // A previous selection must not leak into a car of an unknown class.
    CCar other = fullCar();
    other.setCarClass(5);
    onNextModalPress("&Ok");
    QCOMPARE(m_editor->editCar(&other), 1);

    onNextModalPress("&Ok");
    QCOMPARE(m_editor->editCar(&car), 1);
    compareCars(car, expected);
    // The editor's minimum and maximum consumption apply at 10 s and 1 s laps.
    QCOMPARE(car.tank().usageForLap(10000), car.tank().slowLapUsage());
    QCOMPARE(car.tank().usageForLap(1000), car.tank().fastLapUsage());
    // At 9 s the usage must still differ from the slow-lap value, which shows that the slow end
    // sits at 10 s and not earlier.
    QVERIFY(car.tank().usageForLap(9000) != car.tank().slowLapUsage());
}

void TestCarEditors::cancelLeavesTheCar()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car = fullCar();
    onNextModalPress("&Abbrechen", [](QWidget* dlg) {
        child<QLineEdit>(dlg, "name")->setText("anders");
        child<QComboBox>(dlg, "carClass")->setCurrentIndex(0);
        child<QCheckBox>(dlg, "isGuest")->setChecked(false);
    });
    QCOMPARE(m_editor->editCar(&car), 0);
    compareCars(car, fullCar());

    // The editor fills its fields with defaults for a new car; on cancel none of them may reach
    // the record.
    CCar fresh;
    onNextModalPress("&Abbrechen");
    QCOMPARE(m_editor->newCar(&fresh), 0);
    compareCars(fresh, CCar());
}

// The same editor shows a fully filled car first, so whatever newCar fails to reset would appear
// in the handler's checks.
void TestCarEditors::newCarStartsFromDefaults()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar previous = fullCar();
    onNextModalPress("&Ok");
    QCOMPARE(m_editor->editCar(&previous), 1);

    CCar car;
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QCOMPARE(child<QLineEdit>(dlg, "name")->text(), QString());
        QCOMPARE(child<QLineEdit>(dlg, "scale")->text(), QString("24"));
        QCOMPARE(child<QComboBox>(dlg, "carClass")->currentText(), QString("(2) - schnell"));
        QCOMPARE(child<QDoubleSpinBox>(dlg, "tankSize")->value(), 100.0);
        QCOMPARE(child<QDoubleSpinBox>(dlg, "reserveLevel")->value(), 15.0);
        QCOMPARE(child<QDoubleSpinBox>(dlg, "slowLapUsage")->value(), 1.0);
        QCOMPARE(child<QDoubleSpinBox>(dlg, "fastLapUsage")->value(), 5.0);
        QCOMPARE(child<QLineEdit>(dlg, "distanceDriven")->text(), QString("0"));
        QVERIFY(!child<QLineEdit>(dlg, "distanceDriven")->isEnabled());
        QCOMPARE(child<QLineEdit>(dlg, "freeField9")->text(), QString());
        QVERIFY(!child<QCheckBox>(dlg, "isGuest")->isChecked());
    });
    QCOMPARE(m_editor->newCar(&car), 1);
    QCOMPARE(car.carClass(), 2);
    QCOMPARE(car.scale(), 24);
    // Ten default-constructed strings. A null and an empty QString compare equal, so either form
    // passes.
    QCOMPARE(freeFields(car), QVector<QString>(10).toList());
    QVERIFY(!car.isGuest());
}

// Until the operator types a name, it is composed as manufacturer, type and "#" plus start number,
// leaving out empty parts. The parts are filled in reverse to show that the order in the name does
// not depend on the order of typing.
void TestCarEditors::automaticNameGrowsUntilTheOperatorTypesOne()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car;
    onNextModalPress("&Ok", [](QWidget* dlg) {
        auto* name = child<QLineEdit>(dlg, "name");
        auto* maker = child<QLineEdit>(dlg, "originalManufacturer");
        auto* type = child<QLineEdit>(dlg, "originalType");
        auto* number = child<QLineEdit>(dlg, "startNumber");
        QTest::keyClicks(number, "1");
        QCOMPARE(name->text(), QString("#1"));
        QTest::keyClicks(type, "9");
        QCOMPARE(name->text(), QString("9 #1"));
        QTest::keyClicks(maker, "Po");
        QCOMPARE(name->text(), QString("Po 9 #1"));
        QTest::keyClick(number, Qt::Key_Backspace);
        QCOMPARE(name->text(), QString("Po 9"));
        QTest::keyClick(type, Qt::Key_Backspace);
        QCOMPARE(name->text(), QString("Po"));

        // The X lands behind the composed "Po" and makes the name the operator's own: the
        // manufacturer grows to "Porsche", but the name stays "PoX".
        QTest::keyClicks(name, "X");
        QTest::keyClicks(maker, "rsche");
        QCOMPARE(name->text(), QString("PoX"));

        // Erasing the typed name hands it back to the composition when the field is left.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        // The focus event is sent straight to the field, so leaving it does not depend on the
        // window being active. The type was erased above, which is why only "Porsche" comes back.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &left);
        QCOMPARE(name->text(), QString("Porsche"));
        QTest::keyClicks(number, "12");
        QCOMPARE(name->text(), QString("Porsche #12"));
    });
    QCOMPARE(m_editor->newCar(&car), 1);
    QCOMPARE(car.name(), QString("Porsche #12"));

    // An existing car's name is never composed.
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QTest::keyClicks(child<QLineEdit>(dlg, "startNumber"), "3");
        QCOMPARE(child<QLineEdit>(dlg, "name")->text(), QString("Porsche #12"));
    });
    QCOMPARE(m_editor->editCar(&car), 1);
    QCOMPARE(car.startNumber(), QString("123"));
}

// Class 9 is not in the box, so nothing is selected. The entries start with class 1, hence index 2
// stores class 3.
void TestCarEditors::operatorChosenClassReplacesAnUnknownOne()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car = fullCar();
    car.setCarClass(9);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        auto* box = child<QComboBox>(dlg, "carClass");
        QCOMPARE(box->currentIndex(), -1);
        box->setCurrentIndex(2);
    });
    QCOMPARE(m_editor->editCar(&car), 1);
    QCOMPARE(car.carClass(), 3);
}

void TestCarEditors::distanceChangesOnlyAfterChange()
{
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car = fullCar();
    onNextModalPress("&Ok", [](QWidget* dlg) {
        auto* distance = child<QLineEdit>(dlg, "distanceDriven");
        QCOMPARE(distance->text(), QString("123456"));
        QTest::keyClicks(distance, "9"); // disabled: ignored
        QCOMPARE(distance->text(), QString("123456"));
        child<QPushButton>(dlg, "changeDistance")->click();
        QVERIFY(distance->isEnabled());
        // Without the selection the digits would be added to 123456 instead of replacing it.
        distance->selectAll();
        QTest::keyClicks(distance, "42");
    });
    QCOMPARE(m_editor->editCar(&car), 1);
    QCOMPARE(car.distanceDriven(), 42);

    // The next car opens with the distance locked again.
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QVERIFY(!child<QLineEdit>(dlg, "distanceDriven")->isEnabled());
        QVERIFY(!child<QPushButton>(dlg, "changeDistance")->isChecked());
    });
    QCOMPARE(m_editor->editCar(&car), 1);
}

void TestCarEditors::returnInAFieldPressesOk_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "name";
    QTest::newRow("comment") << "comment";
    QTest::newRow("scale") << "scale";
    QTest::newRow("tank size") << "tankSize";
}

// Return in a field confirms the car, as in the other editors; it never unlocks the distance.
void TestCarEditors::returnInAFieldPressesOk()
{
    QFETCH(QString, field);
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car = fullCar();
    // Uses onNextModal because the Return key itself has to close the dialog; onNextModalPress
    // would look for a button afterwards.
    onNextModal([field](QWidget* dlg) {
        QWidget* edit = child<QWidget>(dlg, field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        if (dlg->isVisible()) {
            // The dialog is closed before the failure is reported, since QFAIL leaves the handler
            // and editCar would otherwise never return.
            qobject_cast<QDialog*>(dlg)->reject();
            QFAIL("Return left the editor open");
        }
    });
    QCOMPARE(m_editor->editCar(&car), 1);
    QCOMPARE(car.distanceDriven(), fullCar().distanceDriven());
}

void TestCarEditors::configureEditorAppliesAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ok shows the field") << "&Ok" << true;
    QTest::newRow("cancel changes nothing") << "&Abbrechen" << false;
}

// Opens the configuration from within the running car editor, so two modal loops are nested. Both
// outcomes must leave the car unchanged, and the store must agree with what the editor shows.
void TestCarEditors::configureEditorAppliesAtOnce()
{
    QFETCH(QString, button);
    QFETCH(bool, shown);
    m_editor = std::make_unique<CCarEditorDlg>(nullptr);
    CCar car = fullCar();
    onNextModalPress("&Ok", [button, shown](QWidget* dlg) {
        // These pointers are fetched before the configuration opens and used after it closes, so
        // the editor must show and hide its existing widgets and not build new ones.
        auto* field3 = child<QLineEdit>(dlg, "freeField3");
        auto* label0 = child<QLabel>(dlg, "freeFieldLabel0");
        QVERIFY(!field3->isVisibleTo(dlg));
        QVERIFY(label0->isVisibleTo(dlg));
        QCOMPARE(label0->text(), QString("Farbe"));
        // Queued before the click, because the click returns only when the configuration dialog
        // has closed.
        onNextModalPress(button, [](QWidget* config) {
            const auto boxes = config->findChildren<QCheckBox*>();
            const auto edits = config->findChildren<QLineEdit*>();
            boxes.at(3)->setChecked(true);
            edits.at(3)->setText("Motor");
        });
        QVERIFY(clickButton(dlg, "Editor &konfigurieren"));
        QCOMPARE(field3->isVisibleTo(dlg), shown);
        QCOMPARE(field3->text(), QString("versteckt 3"));
        if (shown)
            QCOMPARE(child<QLabel>(dlg, "freeFieldLabel3")->text(), QString("Motor"));
    });
    QCOMPARE(m_editor->editCar(&car), 1);
    compareCars(car, fullCar());
    CCarEditorConfig stored;
    stored.load();
    QCOMPARE(stored.showFreeField3(), shown);
}

QTEST_MAIN(TestCarEditors)
#include "tst_careditors.moc"
