/*
 * Checks the driver dialog: which name a CDriver holds after OK or cancel, how long a typed name
 * can get, and that null records open nothing. A test queues the operator's part with
 * onNextModalPress before it calls newDriver or editDriver, since such a call blocks until the
 * dialog closes and then returns 1 or 0. Each test keeps its editor as a local, so it is gone when
 * cleanup looks for leftover top-level widgets.
 */
#include "DialogHelpers.h"

#include "model/CDriver.h"
#include "settings/CDriverEditorDlg.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestDriverEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nullDriverShowsNothing();
    void nameWrittenOnlyOnOk_data();
    void nameWrittenOnlyOnOk();
    void nameIsLimitedWhileTyping();
    void storeDriverReportsWithoutClosing();
};

void TestDriverEditor::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The cancelled edit leaves "Anna" in the field as a marker. A null edit must not touch the field,
// whereas newDriver clears it even for a null driver; neither may open the dialog.
void TestDriverEditor::nullDriverShowsNothing()
{
    CDriverEditorDlg editor(nullptr);
    CDriver driver;
    driver.setName("Anna");
    onNextModalPress("&Abbrechen");
    QCOMPARE(editor.editDriver(&driver), 0);
    QCOMPARE(editor.editDriver(nullptr), 0);
    QCOMPARE(editor.findChild<QLineEdit*>()->text(), QString("Anna"));
    QCOMPARE(editor.newDriver(nullptr), 0);
    QCOMPARE(editor.findChild<QLineEdit*>()->text(), QString());
    QVERIFY(!editor.isVisible());
}

void TestDriverEditor::nameWrittenOnlyOnOk_data()
{
    QTest::addColumn<bool>("newDriver");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");

    QTest::newRow("new, blanks kept") << true << ""
                                      << "  Anna "
                                      << "&Ok" << 1 << "  Anna ";
    // The stored "x" shows that a new driver starts from an empty field: were the old name loaded,
    // OK would store "x" again.
    QTest::newRow("new, empty accepted") << true << "x"
                                         << ""
                                         << "&Ok" << 1 << "";
    QTest::newRow("new, cancel") << true << "x"
                                 << "Bert"
                                 << "&Abbrechen" << 0 << "x";
    QTest::newRow("edit, appended") << false << "Carl"
                                    << "a"
                                    << "&Ok" << 1 << "Carla";
    QTest::newRow("edit, cancel after typing") << false << "Carl"
                                               << "a"
                                               << "&Abbrechen" << 0 << "Carl";
    const QString longName(200, 'L');
    QTest::newRow("edit, long imported name kept untouched") << false << longName << ""
                                                             << "&Ok" << 1 << longName;
}

void TestDriverEditor::nameWrittenOnlyOnOk()
{
    QFETCH(bool, newDriver);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, expected);

    CDriverEditorDlg editor(nullptr);
    CDriver driver;
    driver.setId(7);
    driver.setName(stored);
    onNextModalPress(button, [typed](QWidget* dlg) {
        auto* edit = dlg->findChild<QLineEdit*>();
        QCOMPARE(dlg->focusWidget(), edit);
        // End drops any selection and puts the cursor last, so the typed "a" turns "Carl" into
        // "Carla" instead of replacing it.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, typed);
    });
    QCOMPARE(newDriver ? editor.newDriver(&driver) : editor.editDriver(&driver), result);
    QCOMPARE(driver.name(), expected);
    QCOMPARE(driver.id(), 7);
}

// Of 130 typed characters 120 are kept. The limit applies to typing only, as a stored name of 200
// characters is shown and saved whole.
void TestDriverEditor::nameIsLimitedWhileTyping()
{
    CDriverEditorDlg editor(nullptr);
    CDriver driver;
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QTest::keyClicks(dlg->findChild<QLineEdit*>(), QString(130, 'a'));
    });
    QCOMPARE(editor.newDriver(&driver), 1);
    QCOMPARE(driver.name(), QString(120, 'a'));

    // A long name shown earlier does not lift the limit of the next new driver.
    CDriver longName;
    longName.setName(QString(200, 'b'));
    onNextModalPress("&Ok");
    QCOMPARE(editor.editDriver(&longName), 1);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QTest::keyClicks(dlg->findChild<QLineEdit*>(), QString(130, 'c'));
    });
    QCOMPARE(editor.newDriver(&driver), 1);
    QCOMPARE(driver.name(), QString(120, 'c'));
}

// Called directly on a window shown without a modal loop, storeDriver emits accepted once but
// leaves the window open, unlike QDialog::accept.
void TestDriverEditor::storeDriverReportsWithoutClosing()
{
    CDriverEditorDlg editor(nullptr);
    QSignalSpy accepted(&editor, &QDialog::accepted);
    QVERIFY(accepted.isValid());
    editor.show();
    editor.storeDriver();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(editor.isVisible());
}

QTEST_MAIN(TestDriverEditor)
#include "tst_drivereditor.moc"
