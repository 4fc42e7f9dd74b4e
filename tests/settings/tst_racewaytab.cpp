/*
 * Runs the raceway tab against a fresh database, with faked message dialogs and a real wizard, and
 * checks the list, the current mark and the raceTrackChanged signal. Before a test function or
 * data row runs, init builds the fixture from the database directory up to the tab and leaves
 * Bergrennen, Clubbahn and the current DEFAULT. A test that opens the wizard has to queue its
 * handler first, because the button click returns only after the modal wizard has ended. Results
 * are read back through the view's model, where column 0 carries the mark and column 1 the name.
 */
#include "database/FreshDatabaseDir.h"
#include "wizard/WizardDriver.h"

#include "KurvomatTranslations.h"
#include "database/CRacewayList.h"
#include "model/CRaceway.h"
#include "settings/CRacewayTab.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardStartPage.h"

#include <QAction>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

class TestRacewayTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listShowsTheRaceways();
    void newRacewayIsNotCurrent();
    void cancelledEditChangesNothing();
    void editRenamesAndSorts();
    void withoutCurrentRowNothingHappens();
    void singleClickKeepsTheCurrentRaceway();
    void doubleClickAndEnterMakeCurrent();
    void deleteAsks_data();
    void deleteAsks();
    void storeFailureIsReported();
    void picture_data();
    void picture();

private:
    // Adds raceways by name; the default raceway of a new database stays current.
    void addRaceways(const QStringList& names);
    QStringList column(int column) const;
    void selectRow(int row);
    // A wizard run that keeps or renames the raceway and finishes.
    void finishWizardAs(const QString& name);

    // The order matters: each member may use the ones above it, and the tab gets plain pointers to
    // the list and the wizard. Both cleanup and implicit destruction go from the bottom up.
    std::unique_ptr<FreshDatabaseDir> m_dir;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    std::unique_ptr<PortListsForTest> m_ports;
    std::unique_ptr<CRacewayList> m_list;
    std::unique_ptr<CRacewayWizard> m_wizard;
    std::unique_ptr<CRacewayTab> m_tab;
};

void TestRacewayTab::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<CFakeDialogs>();
    m_ports = std::make_unique<PortListsForTest>();
    m_ports->serial = QStringList{QStringLiteral("ttyUSB0")};
    m_list = std::make_unique<CRacewayList>();
    m_wizard = std::make_unique<CRacewayWizard>();
    // The raceways are stored before the tab is built, so it finds all three when it is
    // constructed.
    addRaceways({"Bergrennen", "Clubbahn"});
    m_tab = std::make_unique<CRacewayTab>(m_list.get(), m_wizard.get());
    m_tab->show();
}

void TestRacewayTab::cleanup()
{
    m_tab.reset();
    m_wizard.reset();
    m_list.reset();
    m_ports.reset();
    m_dialogs.reset();
    m_dir.reset();
    // The tab has no parent and is itself a top-level widget, so the check can only come after the
    // resets. It catches a dialog or window that a test left behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestRacewayTab::addRaceways(const QStringList& names)
{
    for (const QString& name : names) {
        CRaceway raceway;
        raceway.setName(name);
        QVERIFY(m_list->addRaceway(raceway) > 0);
    }
}

// Takes the display text from the view's own model, top to bottom, so the result shows the order
// the operator sees and not the order of insertion.
QStringList TestRacewayTab::column(int column) const
{
    QStringList texts;
    const QAbstractItemModel* model = m_tab->racewayView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

void TestRacewayTab::selectRow(int row)
{
    QTreeView* view = m_tab->racewayView();
    // Sets the current index without a mouse or key event, so nothing is activated.
    view->setCurrentIndex(view->model()->index(row, 1));
}

void TestRacewayTab::finishWizardAs(const QString& name)
{
    // The name is captured by copy because the handler runs only after this function has returned,
    // when the caller's temporary string is gone.
    onNextModal([this, name](QWidget*) {
        WizardDriver driver(*m_wizard);
        // An empty name leaves whatever the start page already shows.
        if (!name.isEmpty())
            m_wizard->startPage()->setRacewayName(name);
        driver.next();
        m_wizard->interfacePage()->setInterfaceIndex(CRwWizardIoInterfacePage::CarreraCuIndex);
        if (driver.nextToFinish())
            driver.finish();
        // If a page refused to go on, the wizard is still open here. Rejecting it ends the modal
        // loop, so the test fails at its comparison instead of hanging.
        if (m_wizard->isVisible())
            m_wizard->reject();
    });
}

void TestRacewayTab::listShowsTheRaceways()
{
    // DEFAULT existed before the two others were added, yet comes last: the rows are sorted by
    // name.
    QCOMPARE(column(1), (QStringList{"Bergrennen", "Clubbahn", "DEFAULT"}));
    QCOMPARE(column(0), (QStringList{"", "", "x"}));
    QCOMPARE(column(2), (QStringList{"2", "2", "2"}));
}

void TestRacewayTab::newRacewayIsNotCurrent()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    finishWizardAs(QStringLiteral("Aachen"));
    m_tab->newButton()->click();
    QCOMPARE(column(1), (QStringList{"Aachen", "Bergrennen", "Clubbahn", "DEFAULT"}));
    // Aachen sorts to the top and pushes DEFAULT from row 2 to row 3; the mark moves along with
    // its raceway.
    QCOMPARE(column(0), (QStringList{"", "", "", "x"}));
    QCOMPARE(changed.count(), 0);
}

void TestRacewayTab::cancelledEditChangesNothing()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    const CRaceway before = m_list->raceway(0);
    selectRow(0);
    onNextModal([this](QWidget*) {
        // The name is changed before the wizard is rejected, so an edit that wrote straight
        // through to the list would be noticed.
        m_wizard->startPage()->setRacewayName(QStringLiteral("Anders"));
        m_wizard->reject();
    });
    m_tab->editButton()->click();
    QVERIFY(m_list->raceway(0) == before);
    QCOMPARE(changed.count(), 0);
}

void TestRacewayTab::editRenamesAndSorts()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    selectRow(0);
    finishWizardAs(QStringLiteral("Zandvoort"));
    m_tab->editButton()->click();
    QCOMPARE(column(1), (QStringList{"Clubbahn", "DEFAULT", "Zandvoort"}));
    // Exactly one signal, although the renamed raceway is not the current one: DEFAULT holds the
    // mark throughout.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_dialogs->count("warning"), 0);
}

void TestRacewayTab::withoutCurrentRowNothingHappens()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    QVERIFY(!m_tab->racewayView()->currentIndex().isValid());
    m_tab->editButton()->click();
    m_tab->deleteButton()->click();
    m_tab->useButton()->click();
    // Triggers the view's actions directly, so they are covered without opening a menu.
    for (QAction* action : m_tab->racewayView()->actions())
        action->trigger();
    QCOMPARE(changed.count(), 0);
    // The faked dialogs record their calls; an empty record proves that not even the delete
    // question was asked.
    QCOMPARE(m_dialogs->calls.size(), 0);
    QCOMPARE(column(0), (QStringList{"", "", "x"}));
}

void TestRacewayTab::singleClickKeepsTheCurrentRaceway()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    QTreeView* view = m_tab->racewayView();
    // visualRect gives viewport coordinates and needs a laid-out view, which is why init shows the
    // tab and the click goes to the viewport.
    const QRect cell = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(column(0), (QStringList{"", "", "x"}));
}

void TestRacewayTab::doubleClickAndEnterMakeCurrent()
{
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    QTreeView* view = m_tab->racewayView();
    const QRect cell = view->visualRect(view->model()->index(1, 1));
    // A double click comes after the press of its first click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(column(0), (QStringList{"", "x", ""}));
    QCOMPARE(changed.count(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // Choosing the raceway that is already current is signalled again, so the count goes from 1 to
    // 2.
    QCOMPARE(changed.count(), 2);

    selectRow(0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(column(0), (QStringList{"x", "", ""}));
    QCOMPARE(changed.count(), 3);
}

void TestRacewayTab::deleteAsks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("marks");
    // The last two columns are the names and marks expected afterwards. In the third case DEFAULT
    // at row 2 is deleted and the mark passes to Bergrennen at row 0.
    QTest::newRow("no keeps it") << 0 << false << QStringList{"Bergrennen", "Clubbahn", "DEFAULT"}
                                 << QStringList{"", "", "x"};
    QTest::newRow("yes deletes it")
        << 1 << true << QStringList{"Bergrennen", "DEFAULT"} << QStringList{"", "x"};
    QTest::newRow("the current one: the first in name order takes over")
        << 2 << true << QStringList{"Bergrennen", "Clubbahn"} << QStringList{"x", ""};
}

void TestRacewayTab::deleteAsks()
{
    QFETCH(int, row);
    QFETCH(bool, yes);
    QSignalSpy changed(m_tab.get(), &CRacewayTab::raceTrackChanged);
    QVERIFY(changed.isValid());
    m_dialogs->answers = {yes ? QMessageBox::Yes : QMessageBox::No};
    selectRow(row);
    // Read before the click, since after a deletion the row holds another raceway or none.
    const QString name = column(1).at(row);
    m_tab->deleteButton()->click();
    QCOMPARE(
        m_dialogs->lastText("question"),
        QStringLiteral("Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?").arg(name));
    QTEST(column(1), "names");
    QTEST(column(0), "marks");
    // A confirmed deletion is signalled even when the raceway was not current, as in the second
    // case.
    QCOMPARE(changed.count(), yes ? 1 : 0);
}

void TestRacewayTab::storeFailureIsReported()
{
    // The table goes only after init has filled it, so the tab starts normally and the failure
    // hits the later insert.
    QSqlQuery(QStringLiteral("DROP TABLE raceways")).exec();
    finishWizardAs(QStringLiteral("Aachen"));
    // Has to be set before the click. It also makes the test fail if no warning is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    m_tab->newButton()->click();
    QCOMPARE(m_dialogs->count("warning"), 1);
    QVERIFY(m_dialogs->lastText("warning").contains("Aachen"));
}

// Drawn in both languages into KURVOMAT_PICTURE_DIR, when it is set, to be looked at.
void TestRacewayTab::picture_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
}

void TestRacewayTab::picture()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, language));
        QCoreApplication::installTranslator(&translator);
    }
    // A second tab, built after the translator is installed so that its texts come up in the
    // chosen language; the one from init already has its texts.
    CRacewayTab tab(m_list.get(), m_wizard.get());
    tab.resize(520, 320);
    tab.show();
    QApplication::processEvents();
    const QString dir = qEnvironmentVariable("KURVOMAT_PICTURE_DIR");
    // Without the variable the tab is still built and shown in both languages, but no picture is
    // written.
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(tab.grab().save(QStringLiteral("%1/racewaytab-%2.png").arg(dir, language)));
    }
    // For "de" nothing was installed, and the call then merely returns false.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestRacewayTab)
#include "tst_racewaytab.moc"
