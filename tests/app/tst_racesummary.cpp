/*
 * Tests the summary shown after a race, a dialog with one panel per member holding names, average
 * and a sortable lap table. RaceBuilder makes races from plain sector times, and the tests hand
 * them to the dialog by setRace() to inspect the panels, or by showRace() to run it modally. What
 * can be seen only while the dialog is open is gathered in an onNextModal() callback, which also
 * closes it, and checked after showRace() returns. The layout tests go through several screen
 * sizes with very long names.
 */
#include "KurvomatTranslations.h"
#include "app/CRaceSummaryDialog.h"
#include "app/CTrackSummary.h"
#include "app/CTrackSummaryModel.h"

#include "common/ModalDialogs.h"
#include "common/RenderChecks.h"
#include "common/ScreenSize.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// A race on a raceway with the given sectors; member i drives the laps of laps[i], each lap
// given as its sector times (one to three), the best lap marked by its index.
struct RaceBuilder
{
    // raceway is a copy, so the changed one has to be put back into the settings before the race
    // is made.
    explicit RaceBuilder(int sectors)
    {
        CRaceSettings settings;
        CRaceway raceway = settings.raceway();
        raceway.setNumberOfSectors(sectors);
        settings.setRaceway(raceway);
        race = std::make_unique<CRace>(settings);
    }

    // Turns sector durations into points in time. With the sectors 40000, 20000 and 5250 the lap
    // starts at 1000, sector 1 ends at 41000, sector 2 at 61000 and the lap at 66250, a time of
    // 65250. The clock runs on between laps, so the next one starts where this one ended. The
    // returned member belongs to the race.
    CRaceMember* addMember(const QString& driverName, const QList<QList<int>>& laps,
                           int bestLap = 0)
    {
        CDriver driver;
        driver.setName(driverName);
        CCar car;
        car.setName(driverName + " Auto");
        race->addRaceMember(driver, car);
        CRaceMember* member = race->raceMemberRef(race->numberOfRaceMembers() - 1);
        int t = 1000;
        for (const QList<int>& sectorTimes : laps) {
            CLap lap;
            lap.setStart(t);
            for (int s = 0; s < sectorTimes.size(); ++s) {
                t += sectorTimes.at(s);
                // The last sector ends the lap and is tested first; a lap of one sector thus sets
                // its end and no sector time.
                if (s == sectorTimes.size() - 1)
                    lap.setEnd(t);
                else if (s == 0)
                    lap.setSector1End(t);
                else
                    lap.setSector2End(t);
            }
            member->addLap(lap, t);
        }
        member->setBestLapIndex(bestLap);
        return member;
    }

    std::unique_ptr<CRace> race;
};

// Gives the displayed text of each row with its cells joined by blanks, in the model's current
// order.
QStringList rowTexts(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(' ');
    }
    return rows;
}

QStringList headerTexts(const QAbstractItemModel* model)
{
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    return headers;
}

} // namespace

class TestRaceSummary : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void columnsFollowTheSectors_data();
    void columnsFollowTheSectors();
    void bestLapStaysMarkedAfterSorting_data();
    void bestLapStaysMarkedAfterSorting();
    void panelsForTheMembers_data();
    void panelsForTheMembers();
    void raceWithoutMembersIsNotShown();
    void namesAreNoMarkup();
    void memberWithoutLaps();
    void hoursAreShown();
    void csvButtonKeepsTheDialogOpen();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void longNamesInEightPanelsAreCutWithEllipsis_data();
    void longNamesInEightPanelsAreCutWithEllipsis();
    void nameIsCutToThePanelsWidth_data();
    void nameIsCutToThePanelsWidth();
};

void TestRaceSummary::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The rows show the same lap of 65250 ms, which reads 01:05:250 as minutes, seconds and
// milliseconds. It is split into as many parts as the raceway has sectors.
void TestRaceSummary::columnsFollowTheSectors_data()
{
    QTest::addColumn<int>("sectors");
    QTest::addColumn<QString>("headers");
    QTest::addColumn<QString>("row");

    QTest::newRow("one sector") << 1 << "Runde|Zeit"
                                << "1 01:05:250";
    QTest::newRow("two sectors") << 2 << "Runde|Zeit|Zeit Sektor 1|Zeit Sektor 2"
                                 << "1 01:05:250 00:40:000 00:25:250";
    QTest::newRow("three sectors") << 3 << "Runde|Zeit|Zeit Sektor 1|Zeit Sektor 2|Zeit Sektor 3"
                                   << "1 01:05:250 00:40:000 00:20:000 00:05:250";
}

void TestRaceSummary::columnsFollowTheSectors()
{
    QFETCH(int, sectors);
    QFETCH(QString, headers);
    QFETCH(QString, row);

    RaceBuilder builder(sectors);
    QList<int> lap = {65250};
    if (sectors == 2)
        lap = {40000, 25250};
    else if (sectors == 3)
        lap = {40000, 20000, 5250};
    builder.addMember("Anna", {lap});
    CRaceSummaryDialog dialog;
    dialog.setRace(builder.race.get());
    const QAbstractItemModel* model = dialog.panel(0)->lapTable()->model();
    QVERIFY(model);
    QCOMPARE(headerTexts(model).join('|'), headers);
    QCOMPARE(rowTexts(model), QStringList{row});
    QCOMPARE(model->index(0, 0).data(Qt::EditRole).toInt(), 1);
}

// The four laps take 3000, 2500, 4000 and 3602000 ms, so by time the order is 2 1 3 4. Their
// second sectors of 1500, 500, 1000 and 2000 ms give 2 3 1 4.
void TestRaceSummary::bestLapStaysMarkedAfterSorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("lapOrder");

    QTest::newRow("by lap, descending") << 0 << int(Qt::DescendingOrder) << "4 3 2 1";
    // Times sort as numbers: lap 4 of an hour and two seconds is the slowest.
    QTest::newRow("by time") << 1 << int(Qt::AscendingOrder) << "2 1 3 4";
    QTest::newRow("by time, descending") << 1 << int(Qt::DescendingOrder) << "4 3 1 2";
    QTest::newRow("by sector 2") << 3 << int(Qt::AscendingOrder) << "2 3 1 4";
}

void TestRaceSummary::bestLapStaysMarkedAfterSorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, lapOrder);

    RaceBuilder builder(2);
    // The best lap is marked by its index, counted from 0, so index 1 is the lap shown as 2.
    builder.addMember("Anna", {{1500, 1500}, {2000, 500}, {3000, 1000}, {3600000, 2000}}, 1);
    builder.race->raceMemberRef(0)->setBestLapIndex(1);
    CRaceSummaryDialog dialog;
    dialog.setRace(builder.race.get());
    QTreeView* table = dialog.panel(0)->lapTable();
    QCOMPARE(table->header()->sortIndicatorSection(), 0);
    QVERIFY(table->isSortingEnabled());

    table->sortByColumn(column, Qt::SortOrder(order));
    const QAbstractItemModel* model = table->model();
    QStringList laps;
    for (int r = 0; r < model->rowCount(); ++r) {
        laps << model->index(r, 0).data().toString();
        // Goes by the lap number in the row, not by the row itself, since sorting moves the laps.
        const bool best = laps.last() == "2";
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            // Compared with best in both directions: each cell of lap 2 must be red and bold, and
            // no cell of another lap may be.
            QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red), best);
            QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(), best);
            QVERIFY(!(index.flags() & Qt::ItemIsEditable));
        }
    }
    QCOMPARE(laps.join(' '), lapOrder);
}

// The grid has four panels to a row, so the fifth member starts the second row at 1,0.
void TestRaceSummary::panelsForTheMembers_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three members: the top row") << 3 << "Spur 1@0,0 Spur 2@0,1 Spur 3@0,2";
    QTest::newRow("six members: both rows")
        << 6 << "Spur 1@0,0 Spur 2@0,1 Spur 3@0,2 Spur 4@0,3 Spur 5@1,0 Spur 6@1,1";
}

void TestRaceSummary::panelsForTheMembers()
{
    QFETCH(int, members);
    QFETCH(QString, shown);

    RaceBuilder builder(1);
    for (int i = 0; i < members; ++i)
        builder.addMember(QStringLiteral("Fahrer %1").arg(i + 1), {{3000 + i}});
    CRaceSummaryDialog dialog;
    // Start from a larger race: the panels of members that are gone must be hidden again.
    RaceBuilder larger(1);
    for (int i = 0; i < 8; ++i)
        larger.addMember("X", {{1000}});
    dialog.setRace(larger.race.get());
    dialog.setRace(builder.race.get());

    auto* grid = dialog.findChild<QGridLayout*>();
    QVERIFY(grid);
    QStringList actual;
    for (int i = 0; i < CRaceSummaryDialog::maxPanels; ++i) {
        CTrackSummary* panel = dialog.panel(i);
        // The dialog is never shown here, so the panel's own hidden state has to be asked.
        if (panel->isHidden())
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // Reads the place from the layout, as the panels have no geometry to go by before the
        // dialog is shown.
        grid->getItemPosition(grid->indexOf(panel), &row, &column, &rowSpan, &columnSpan);
        actual << QStringLiteral("%1@%2,%3").arg(panel->groupBox()->title()).arg(row).arg(column);
    }
    QCOMPARE(actual.join(' '), shown);
    QCOMPARE(dialog.panel(members - 1)->lapModel()->rowCount(), 1);
}

// A race without members and a null race must both return 0 at once.
void TestRaceSummary::raceWithoutMembersIsNotShown()
{
    CRaceSummaryDialog dialog;
    // Were the dialog run, this closes it again, so showRace returns with shown set.
    bool shown = false;
    // No event loop runs in this test unless the dialog starts its own. The timer can fire only
    // then, so shown stays false as long as nothing is opened.
    QTimer guard;
    guard.setInterval(0);
    connect(&guard, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    guard.start();
    RaceBuilder empty(1);
    QCOMPARE(dialog.showRace(empty.race.get()), 0);
    QCOMPARE(dialog.showRace(nullptr), 0);
    QVERIFY(!shown);
    QVERIFY(dialog.isHidden());
}

// The label is rich text because of its own bold tags, so the characters <, > and & in a name have
// to be escaped.
void TestRaceSummary::namesAreNoMarkup()
{
    RaceBuilder builder(1);
    builder.addMember("<i>Anna</i> & Co", {{2000}});
    CRaceSummaryDialog dialog;
    dialog.setRace(builder.race.get());
    const QString text = dialog.panel(0)->driverLabel()->text();
    QVERIFY2(text.contains("&lt;i&gt;Anna&lt;/i&gt; &amp; Co"), qPrintable(text));
    QVERIFY(text.startsWith("Fahrer: <b>"));
}

void TestRaceSummary::memberWithoutLaps()
{
    RaceBuilder builder(3);
    builder.addMember("Anna", {});
    CRaceSummaryDialog dialog;
    dialog.setRace(builder.race.get());
    CTrackSummary* panel = dialog.panel(0);
    QCOMPARE(panel->lapModel()->rowCount(), 0);
    // The columns stay complete without laps: lap, time and three sectors.
    QCOMPARE(panel->lapModel()->columnCount(), 5);
    // An average over no laps must come out as zero. The angle brackets belong to the tags around
    // the time and make sure that it is the whole value; a bare 00:00:000 would also be found in
    // 1:00:00:000.
    QVERIFY(panel->averageLabel()->text().contains(">00:00:000<"));
    QVERIFY(!panel->isHidden());
}

// An endurance lap of an hour and more is not shown as one of two minutes, and has room in its
// columns also after more rows than are measured for their widths.
void TestRaceSummary::hoursAreShown()
{
    RaceBuilder builder(2);
    QList<QList<int>> laps;
    for (int i = 0; i < 300; ++i)
        laps.append({2000, 3000});
    // Goes in at index 100 and so becomes lap 101, among 300 laps of five seconds. 3600000 +
    // 123004 = 3723004 ms is 1:02:03:004; without the hour it would read 02:03:004.
    laps.insert(100, {3600000, 123004});
    builder.addMember("Anna", laps);
    // With a single lap the average equals that lap, so the expected text is known exactly.
    builder.addMember("Ben", {{3600000, 123004}});
    CRaceSummaryDialog dialog;
    dialog.setRace(builder.race.get());
    CTrackSummary* panel = dialog.panel(0);
    QCOMPARE(rowTexts(panel->lapModel()).at(100), QString("101 1:02:03:004 1:00:00:000 02:03:004"));
    const QString average = dialog.panel(1)->averageLabel()->text();
    QVERIFY2(average.contains(">1:02:03:004<"), qPrintable(average));
    // The width every row asks for, measured over all of them.
    QTreeView* table = panel->lapTable();
    // With -1 the header measures all rows, not just a part of them, which gives the width really
    // needed.
    table->header()->setResizeContentsPrecision(-1);
    for (int column :
         {int(CTrackSummaryModel::TimeColumn), int(CTrackSummaryModel::Sector1Column)}) {
        // Has to be read before the column is resized, as that overwrites the width the panel had
        // chosen.
        const int given = table->header()->sectionSize(column);
        table->resizeColumnToContents(column);
        const int needed = table->header()->sectionSize(column);
        QVERIFY2(
            given >= needed,
            qPrintable(QStringLiteral("column %1: %2 < %3").arg(column).arg(given).arg(needed)));
    }
}

void TestRaceSummary::csvButtonKeepsTheDialogOpen()
{
    RaceBuilder builder(1);
    builder.addMember("Anna", {{2000}, {2500}});
    CRaceSummaryDialog dialog;
    QSignalSpy csv(&dialog, &CRaceSummaryDialog::storeToCSVTriggered);
    QVERIFY(csv.isValid());
    // Stays at -1 if the callback never runs, so the check below fails then too.
    int countWhileOpen = -1;
    bool stillOpen = false;
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, &dialog);
        // Storing may be asked for repeatedly: two clicks must give two signals, with the dialog
        // still open.
        dialog.csvButton()->click();
        dialog.csvButton()->click();
        countWhileOpen = csv.count();
        stillOpen = dialog.isVisible();
        dialog.closeButton()->click();
    });
    // Blocks until the callback has clicked the close button.
    QCOMPARE(dialog.showRace(builder.race.get()), 0);
    QCOMPARE(countWhileOpen, 2);
    QVERIFY(stillOpen);
    QVERIFY(dialog.isHidden());
}

void TestRaceSummary::longNamesInEightPanelsAreCutWithEllipsis_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("sectors");
    // One and three sectors make tables of different width, which changes the room a panel has.
    for (const QSize& screen : screenSizes())
        for (int sectors : {1, 3})
            QTest::addRow("%dx%d, %d sectors", screen.width(), screen.height(), sectors)
                << screen << sectors;
}

// Eight panels are narrower than a dialog's longest name: the names were cut by the panel's
// edge, without "…".
void TestRaceSummary::longNamesInEightPanelsAreCutWithEllipsis()
{
    QFETCH(QSize, screen);
    QFETCH(int, sectors);
    setScreenSize(screen);
    RaceBuilder builder(sectors);
    QStringList names;
    // Both variants add up to the same lap: 2101 + 1802 + 1518 = 5421.
    const QList<int> lap = sectors == 1 ? QList<int>{5421} : QList<int>{2101, 1802, 1518};
    for (int i = 0; i < 8; ++i) {
        names << QStringLiteral("Fahrerin %1 ").arg(i + 1) + QString(60, QLatin1Char('W'));
        builder.addMember(names.last(), {lap});
    }
    CRaceSummaryDialog dialog;
    // Failures are collected rather than checked inside the callback, so that all panels are
    // reported and the closing click is still reached.
    QStringList wrong;
    onNextModal([&](QWidget*) {
        for (int i = 0; i < 8; ++i) {
            const struct
            {
                QLabel* label;
                QString name;
            } shown[] = {{dialog.panel(i)->driverLabel(), names.at(i)},
                         {dialog.panel(i)->carLabel(), names.at(i) + " Auto"}};
            for (const auto& line : shown) {
                // Lays the label's rich text out again in the same font and without a margin of
                // its own, so that its width can be compared with the room inside the label.
                QTextDocument text;
                text.setDefaultFont(line.label->font());
                text.setHtml(line.label->text());
                text.setDocumentMargin(0);
                const int room = line.label->contentsRect().width() - 2 * line.label->margin();
                // A name passes if it ends in an ellipsis, fits into the label without wrapping
                // and is whole in the tooltip. 0x2026 is the single character "…", not three dots.
                if (!text.toPlainText().endsWith(QChar(0x2026)) || text.idealWidth() > room ||
                    line.label->toolTip() != line.name)
                    wrong << QStringLiteral("%1 (%2 in %3, tip %4)")
                                 .arg(text.toPlainText())
                                 .arg(text.idealWidth())
                                 .arg(room)
                                 .arg(line.label->toolTip());
            }
        }
        saveRender(dialog.window(), QStringLiteral("racesummary_8lanes_longnames_%1x%2")
                                        .arg(screen.width())
                                        .arg(screen.height()));
        dialog.closeButton()->click();
    });
    dialog.showRace(builder.race.get());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestRaceSummary::nameIsCutToThePanelsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrower than a dialog's longest name") << 300;
    QTest::newRow("the narrowest panel") << 240;
    // The ellipsis is expected here as well: even a wide panel doesn't show this name whole.
    QTest::newRow("room for the longest name") << 600;
}

// A panel of eight lanes was narrower than the longest name a dialog shows: the name was cut
// by the panel's edge, without "…".
void TestRaceSummary::nameIsCutToThePanelsWidth()
{
    QFETCH(int, width);
    const QString name = QStringLiteral("Fahrerin ") + QString(60, QLatin1Char('W'));
    CTrackSummary panel;
    // The name is set before the width, so the cut has to follow the size that the panel gets
    // later.
    panel.setDriverName(name);
    panel.setFixedWidth(width);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QLabel* label = panel.driverLabel();
    QTextDocument text;
    text.setDefaultFont(label->font());
    text.setDocumentMargin(0);
    // Waits until the label has its text, so that an empty one isn't measured.
    QTRY_VERIFY(!label->text().isEmpty());
    text.setHtml(label->text());
    QVERIFY(text.toPlainText().endsWith(QChar(0x2026)));
    QVERIFY2(text.idealWidth() <= label->contentsRect().width() - 2 * label->margin(),
             qPrintable(QStringLiteral("%1 in %2").arg(text.idealWidth()).arg(label->width())));
    QCOMPARE(label->toolTip(), name);
}

QTEST_MAIN(TestRaceSummary)
#include "tst_racesummary.moc"

void TestRaceSummary::fitsTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("nameLength");
    for (const char* language : {"de", "en"})
        for (const QSize& screen : screenSizes()) {
            // A byte array, because the %s in the row names below takes a char pointer.
            const QByteArray size =
                QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height());
            // Two extremes: many panels with short names press on the size of the whole dialog,
            // few panels with the longest names on the width of a single panel.
            QTest::addRow("%s %s, 8 lanes, 3 sectors", language, size.constData())
                << language << screen << 8 << 20;
            QTest::addRow("%s %s, 2 lanes, names of 120 characters", language, size.constData())
                << language << screen << 2 << 120;
        }
}

// Eight lanes with three sectors asked for 1776 x 885 pixels, and a name of 120 characters
// (the editors' limit) made one panel 1426 pixels wide.
void TestRaceSummary::fitsTheScreen()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    QFETCH(int, members);
    QFETCH(int, nameLength);
    setScreenSize(screen);
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, language));
    // Installed before the dialog is built, so that its texts are made in this language.
    QCoreApplication::installTranslator(&translator);

    RaceBuilder builder(3);
    for (int i = 0; i < members; ++i) {
        QString name = QStringLiteral("Fahrerin %1 ").arg(i + 1);
        // "Fahrerin 1 " has 11 characters, so 9 or 109 times W bring the name to 20 or 120.
        name += QString(nameLength - name.size(), QLatin1Char('W'));
        CRaceMember* member = builder.addMember(name, {{2101, 1802, 1518}, {2001, 1733, 1499}});
        Q_UNUSED(member)
    }
    CRaceSummaryDialog dialog;
    QStringList off;
    QString tooltip;
    onNextModal([&](QWidget* modal) {
        // Measured while the dialog is open and laid out; after showRace() it is hidden again.
        off = partsOffScreen(modal);
        tooltip = dialog.panel(0)->driverLabel()->toolTip();
        saveRender(modal, QStringLiteral("racesummary_%1_%2x%3_%4lanes_%5chars")
                              .arg(language)
                              .arg(screen.width())
                              .arg(screen.height())
                              .arg(members)
                              .arg(nameLength));
        dialog.closeButton()->click();
    });
    dialog.showRace(builder.race.get());
    QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
    // A name cut short is there whole as the tooltip.
    if (nameLength > 100)
        QCOMPARE(tooltip.size(), nameLength);
    // The other tests expect German texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&translator);
}
