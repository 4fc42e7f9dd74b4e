/*
 * Tests the two small dialogs that ask for a race name, one before a race starts and one when it
 * is stored. Both block while they are open, so each test first registers with onNextModal() what
 * to do in the dialog and then runs it. Return value 1 means confirmed and 0 cancelled.
 */
#include "app/CRaceNameDialog.h"
#include "app/CRaceStoreDialog.h"

#include "common/ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestRaceNameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void raceName_data();
    void raceName();
    void nameEditLimits();
    void storeDialogAnswers_data();
    void storeDialogAnswers();
};

void TestRaceNameDialogs::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestRaceNameDialogs::raceName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");

    QTest::newRow("started") << "Clubmeisterschaft" << true << 1 << "Clubmeisterschaft";
    QTest::newRow("started without a name") << "" << true << 1 << "";
    // The typed text must be dropped on cancel, leaving the caller's variable as it was.
    QTest::newRow("cancelled keeps the caller's name") << "Neu" << false << 0 << "vorher";
}

void TestRaceNameDialogs::raceName()
{
    QFETCH(QString, typed);
    QFETCH(bool, start);
    QFETCH(int, result);
    QFETCH(QString, name);

    CRaceStartDlg dialog;
    // Registered before getRaceName(), which doesn't return until a button has been clicked.
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        QTest::keyClicks(dialog.nameEdit(), typed);
        (start ? dialog.startButton() : dialog.cancelButton())->click();
    });
    // A value known beforehand shows whether the dialog wrote to the variable. A started race must
    // carry the typed name alone, not one appended to this.
    QString raceName = QStringLiteral("vorher");
    QCOMPARE(dialog.getRaceName(raceName), result);
    QCOMPARE(raceName, name);
}

void TestRaceNameDialogs::nameEditLimits()
{
    CRaceStartDlg start;
    CRaceStoreDlg store;
    // Both editors share the same limits in length and width.
    for (QLineEdit* edit : {start.nameEdit(), store.nameEdit()}) {
        QCOMPARE(edit->maxLength(), 120);
        QCOMPARE(edit->maximumWidth(), 256);
    }
}

void TestRaceNameDialogs::storeDialogAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("database");
    QTest::addColumn<QString>("name");

    QTest::newRow("untouched") << "" << false << false << "Default";
    // The typed name must stand alone, without the "Default" that an untouched dialog gives.
    QTest::newRow("both ways") << "Nachtrennen" << true << true << "Nachtrennen";
    QTest::newRow("database only") << "Lauf 2" << false << true << "Lauf 2";
}

void TestRaceNameDialogs::storeDialogAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, csv);
    QFETCH(bool, database);
    QFETCH(QString, name);

    CRaceStoreDlg dialog;
    // Neither way of storing may be chosen before the user ticks one.
    QVERIFY(!dialog.storeAsCsv() && !dialog.storeInDatabase());
    onNextModal([&](QWidget*) {
        QTest::keyClicks(dialog.nameEdit(), typed);
        dialog.csvCheckBox()->setChecked(csv);
        dialog.databaseCheckBox()->setChecked(database);
        dialog.storeButton()->click();
    });
    // The answers are read after the dialog has closed, so they must outlast it.
    QCOMPARE(dialog.execDialog(), 1);
    QCOMPARE(dialog.storeAsCsv(), csv);
    QCOMPARE(dialog.storeInDatabase(), database);
    QCOMPARE(dialog.raceName(), name);

    // Runs the same dialog object a second time, now cancelled; the callback serves one dialog and
    // has to be registered again.
    onNextModal([&](QWidget*) { dialog.cancelButton()->click(); });
    QCOMPARE(dialog.execDialog(), 0);
}

QTEST_MAIN(TestRaceNameDialogs)
#include "tst_racenamedialogs.moc"
