/*
 * Tests the dialog that asks how to go on after a qualifying or a race and lists the results. An
 * answer must be signalled once, while the dialog is still visible, and Escape or closing the
 * window must not count as one; closeDialog() takes the question away silently. The other tests
 * fill the result table from a race carried by a progress object and check its order, colours,
 * plain text and size. Since showDialog() returns while the question is open, the tests click and
 * inspect it directly.
 */
#include "app/CRaceManagementDialog.h"

#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CSettingsData.h"
#include "race/CRaceManagementProgress.h"

#include "common/RenderChecks.h"
#include "common/ScreenSize.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestRaceManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void answerEmitsOnceBeforeHiding_data();
    void answerEmitsOnceBeforeHiding();
    void escapeAndCloseKeepTheQuestionOpen();
    void closeDialogClosesWithoutAnswer();
    void raceQuestionHasTwoButtons();
    void resultTableListsUnrankedLast();
    void resultTableOfAGoneRace();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    static std::unique_ptr<CRaceManagementDialog> qualifyingQuestion(CSettingsData* settings);
};

// The dialogs are local to the tests, so none may be left by now, not even a hidden one.
void TestRaceManagementDialog::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Builds the variant with all three answers: yes continues, no repeats, abort ends the race. The
// settings may be null; where they are given, the caller declares them first so that they outlive
// the dialog.
std::unique_ptr<CRaceManagementDialog>
TestRaceManagementDialog::qualifyingQuestion(CSettingsData* settings)
{
    return std::make_unique<CRaceManagementDialog>(
        "Qualifying beendet", "Fortfahren", "Wiederholen", "Rennen abbrechen",
        "Das Qualifying ist beendet.", settings, nullptr, true);
}

void TestRaceManagementDialog::answerEmitsOnceBeforeHiding_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("yes: continue") << 0;
    QTest::newRow("no: repeat") << 1;
    QTest::newRow("abort") << 2;
}

void TestRaceManagementDialog::answerEmitsOnceBeforeHiding()
{
    QFETCH(int, button);
    CSettingsData settings;
    auto dialog = qualifyingQuestion(&settings);
    const QList<QPushButton*> buttons = {dialog->yesButton(), dialog->noButton(),
                                         dialog->abortButton()};
    // In the same order as the buttons above, so that one index names both a button and its
    // signal.
    const QList<void (CRaceManagementDialog::*)()> signalsOf = {
        &CRaceManagementDialog::yesButtonClicked, &CRaceManagementDialog::noButtonClicked,
        &CRaceManagementDialog::abortButtonClicked};

    QVector<int> counts(3, 0);
    QVector<bool> visibleWhenEmitted;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value since it changes with the loop, the rest by reference.
        // Visibility is noted at the moment of the signal, because it can't be told afterwards.
        connect(dialog.get(), signalsOf.at(i), this, [&, i] {
            ++counts[i];
            visibleWhenEmitted << dialog->isVisible();
        });
    }
    dialog->showDialog(CRaceManagementProgress());
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);

    QVector<int> expected(3, 0);
    // Clicking button 1, for example, must give the counts 0, 1, 0, so a wrong signal fails as
    // surely as a missing one.
    expected[button] = 1;
    QCOMPARE(counts, expected);
    // A single true covers two rules: one signal in total, and the dialog not yet hidden when it
    // came.
    QCOMPARE(visibleWhenEmitted, QVector<bool>{true});
    QVERIFY(dialog->isHidden());
}

void TestRaceManagementDialog::escapeAndCloseKeepTheQuestionOpen()
{
    auto dialog = qualifyingQuestion(nullptr);
    QSignalSpy yes(dialog.get(), &CRaceManagementDialog::yesButtonClicked);
    QSignalSpy no(dialog.get(), &CRaceManagementDialog::noButtonClicked);
    QSignalSpy abort(dialog.get(), &CRaceManagementDialog::abortButtonClicked);
    QVERIFY(yes.isValid() && no.isValid() && abort.isValid());
    dialog->showDialog(CRaceManagementProgress());

    // A QDialog normally rejects itself on Escape, so the dialog has to hold that back.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // close() returns false when the widget refuses its close event.
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QCOMPARE(yes.count() + no.count() + abort.count(), 0);

    // Still answerable afterwards.
    dialog->noButton()->click();
    QCOMPARE(no.count(), 1);
    QVERIFY(dialog->isHidden());
}

// When the race stops the question goes away without an answer.
void TestRaceManagementDialog::closeDialogClosesWithoutAnswer()
{
    auto dialog = qualifyingQuestion(nullptr);
    QSignalSpy yes(dialog.get(), &CRaceManagementDialog::yesButtonClicked);
    QVERIFY(yes.isValid());
    dialog->showDialog(CRaceManagementProgress());
    dialog->closeDialog();
    QVERIFY(dialog->isHidden());
    QCOMPARE(yes.count(), 0);
    // A hidden dialog takes the call as well.
    dialog->closeDialog();
    QVERIFY(dialog->isHidden());
}

void TestRaceManagementDialog::raceQuestionHasTwoButtons()
{
    // With no text for the third answer, the abort button must stay away.
    CRaceManagementDialog dialog("Rennen beendet", "Fortfahren", "Wiederholen", QString(),
                                 "Das Rennen ist beendet.", nullptr, nullptr, true);
    dialog.showDialog(CRaceManagementProgress());
    QVERIFY(dialog.yesButton()->isVisible());
    QVERIFY(dialog.noButton()->isVisible());
    QVERIFY(!dialog.abortButton()->isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rennen beendet"));
    QCOMPARE(dialog.textLabel()->text(), QStringLiteral("Das Rennen ist beendet."));
    dialog.closeDialog();
}

void TestRaceManagementDialog::resultTableListsUnrankedLast()
{
    CSettingsData settings;
    settings.setColorTrack(0, "#112233");
    settings.setColorTrack(1, "#445566");
    settings.setColorTrack(2, "#778899");
    // The braces matter: with round ones this would declare a function instead of a race.
    CRace race{CRaceSettings()};
    // The order of adding is deliberately not that of the positions, and -1 is the member without
    // a rank. The name with tags checks that they are shown as typed.
    const QList<QPair<QString, int>> members = {{"Anna", -1}, {"<b>Bert</b>", 2}, {"Cem", 1}};
    for (const auto& m : members) {
        CDriver driver;
        driver.setName(m.first);
        CCar car;
        car.setName(m.first + " Auto");
        race.addRaceMember(driver, car);
        CRacePosition position;
        position.setPosition(m.second);
        // The result goes to the race's own member, the one just added at the end.
        race.raceMemberRef(race.numberOfRaceMembers() - 1)->setResult(position);
    }
    auto dialog = qualifyingQuestion(&settings);
    CRaceManagementProgress progress;
    progress.setType(CRaceManagementProgress::QualifyingFinished);
    progress.setRace(&race);
    dialog->showDialog(progress);

    QStringList rows;
    for (int r = 0; r < CRaceManagementDialog::maxRows; ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c) {
            const QLabel* label = dialog->resultLabel(r, c);
            if (label->isVisible())
                cells << label->text();
        }
        if (!cells.isEmpty())
            rows << cells.join('|') + ' ' + dialog->resultLabel(r, 0)->styleSheet();
    }
    // The rows follow the position, but the colour stays with the lane: Cem was added third, comes
    // first and keeps the third colour. Anna's -1 is shown as a dash, after the ranked members.
    QCOMPARE(rows, QStringList({"1|Cem|Cem Auto font-weight: bold; color: #778899;",
                                "2|<b>Bert</b>|<b>Bert</b> Auto font-weight: bold; color: #445566;",
                                "-|Anna|Anna Auto font-weight: bold; color: #112233;"}));
    QCOMPARE(dialog->resultLabel(1, 1)->textFormat(), Qt::PlainText);
    // Three members fill rows 0 to 2, so row 3 must be empty.
    QVERIFY(dialog->resultLabel(3, 0)->text().isEmpty());
    dialog->closeDialog();
}

// The progress watches its race: one deleted meanwhile leaves an empty table, no crash.
void TestRaceManagementDialog::resultTableOfAGoneRace()
{
    auto dialog = qualifyingQuestion(nullptr);
    CRaceManagementProgress progress;
    {
        CRace race{CRaceSettings()};
        race.addRaceMember(CDriver(), CCar());
        progress.setRace(&race);
        dialog->showResults(&race);
        // Makes sure that the row was filled while the race lived; otherwise the empty table below
        // would prove nothing. The dialog isn't shown yet, hence isHidden() and not isVisible().
        QVERIFY(!dialog->resultLabel(0, 0)->isHidden());
    }
    // The race was destroyed at the end of the block above, while the progress still refers to it.
    dialog->showDialog(progress);
    QVERIFY(dialog->resultLabel(0, 0)->isHidden());
    dialog->closeDialog();
}

QTEST_MAIN(TestRaceManagementDialog)
#include "tst_racemanagementdialog.moc"

void TestRaceManagementDialog::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize& screen : screenSizes())
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// Eight members with names of 120 characters (the editors' limit) made the question 1616 pixels
// wide; the names are cut, whole in their tooltips.
void TestRaceManagementDialog::fitsTheScreen()
{
    QFETCH(QSize, screen);
    // Set before the dialog is built, so that it finds this screen from the start.
    setScreenSize(screen);
    CSettingsData settings;
    CRace race{CRaceSettings()};
    for (int i = 0; i < CRaceManagementDialog::maxRows; ++i) {
        CDriver driver;
        QString name = QStringLiteral("Fahrerin %1 ").arg(i + 1);
        // "Fahrerin 1 " has 11 characters, so 109 times W fill it up to 120. W and M are among the
        // widest letters, which makes this the hard case for the layout.
        driver.setName(name + QString(120 - name.size(), QLatin1Char('W')));
        CCar car;
        car.setName(QString(120, QLatin1Char('M')));
        race.addRaceMember(driver, car);
        CRacePosition position;
        // Positions in the order of adding keep member 0 in row 0, which the tooltip checks below
        // rely on.
        position.setPosition(i + 1);
        race.raceMemberRef(i)->setResult(position);
    }
    auto dialog = qualifyingQuestion(&settings);
    CRaceManagementProgress progress;
    progress.setType(CRaceManagementProgress::QualifyingFinished);
    progress.setRace(&race);
    dialog->showDialog(progress);
    // Lets pending layout and paint events run before the parts are measured.
    QApplication::processEvents();
    const QStringList off = partsOffScreen(dialog.get());
    QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
    QCOMPARE(dialog->resultLabel(0, 1)->toolTip(), race.raceMember(0).driver().name());
    QCOMPARE(dialog->resultLabel(0, 2)->toolTip(), race.raceMember(0).car().name());
    saveRender(dialog.get(),
               QStringLiteral("phasequestion_%1x%2").arg(screen.width()).arg(screen.height()));
    dialog->closeDialog();
}
