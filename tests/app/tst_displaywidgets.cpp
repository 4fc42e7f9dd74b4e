// The small widgets of the race display, the start lights and the information frame.

#include "app/CClickableLabel.h"
#include "app/CInfoFrame.h"
#include "app/CLights.h"
#include "app/CRichComboBox.h"
#include "app/CRichLabel.h"
#include "app/CRichProgressBar.h"
#include "app/CSoundHandler.h"
#include "model/CRaceSettings.h"
#include "race/LightsAction.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSound>
#include <QTest>

namespace {

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    // Number of style changes seen since the counter was installed as a filter. Nothing resets it,
    // so successive checks in one test compare a running total.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event travel on to the widget, so counting does not alter how
        // the widget behaves.
        return false;
    }
};

// Searches all descendants, hidden ones included, for a label whose text matches exactly, and
// returns the first hit or nullptr. Finding a label therefore says nothing about whether it is
// visible.
QLabel* labelWithText(const QWidget& parent, const QString& text)
{
    for (QLabel* label : parent.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// Lamp colours as drawn: red, yellow, green, unlit (dark red).
char lampAt(const QImage& image, int lamp)
{
    // A lamp takes a cell of 50 by 40 pixels, and the sample is taken from the cell's centre: lamp
    // 2 is read at x = 125, y = 20.
    const QColor c = image.pixelColor(lamp * 50 + 25, 20);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return 'R';
    if (c.red() > 200 && c.green() > 180 && c.blue() < 60)
        return 'Y';
    if (c.green() > 200 && c.red() < 60 && c.blue() < 60)
        return 'G';
    // The red ranges of a lit and an unlit lamp do not touch: above 200 is lit, 41 to 129 is
    // unlit. A tone in between falls through to '?', which matches no expected row and so fails
    // the comparison.
    if (c.red() > 40 && c.red() < 130 && c.green() < 30 && c.blue() < 30)
        return 'o';
    return '?';
}

// Renders the row off screen and returns one letter per lamp, leftmost first, so a test can
// compare the whole state with a string such as "RRooo".
QString lampRow(CLights& lights)
{
    const QImage image = lights.grab().toImage();
    QString row;
    for (int lamp = 0; lamp < lights.count(); ++lamp)
        row += QLatin1Char(lampAt(image, lamp));
    return row;
}

// The text pixels of a rendered label: how far they reach and how many are fully inked.
struct Ink
{
    // Both ends stay at -1 when no pixel differs from the background.
    int left = -1;
    int right = -1;
    // Counts only pixels in exactly the text colour. The blended pixels at the edges of letters
    // widen left and right but are not counted here.
    int solid = 0;
};

Ink inkOf(const QImage& image, const QColor& color)
{
    Ink ink;
    // The top left pixel stands for the background, so the text must not reach that corner.
    const QColor background = image.pixelColor(0, 0);
    // Going column by column makes the first differing pixel the leftmost one and the last
    // differing pixel the rightmost one. That is why left is set once while right is overwritten
    // on every hit.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c == color)
                ++ink.solid;
            if (c != background) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
            }
        }
    return ink;
}

} // namespace

// Each test builds its widgets on the stack and never shows them. Looks are judged from grab(),
// which lays out and renders a hidden widget, or from properties such as the style sheet and the
// palette.
class TestDisplayWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. Hidden top-level widgets are listed too, so a widget that
    // outlives its test is caught here, before the next one starts.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void richLabelStartsAsBoldArialOfFixedSize()
    {
        CRichLabel label;
        QCOMPARE(label.sizeHint(), QSize(182, 85));
        QCOMPARE(label.minimumSizeHint(), QSize(182, 85));
        QCOMPARE(label.font().family(), QStringLiteral("Arial"));
        QCOMPARE(label.font().pointSize(), 10);
        QVERIFY(label.font().bold());
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // The two setters decide the real size: the rendered image follows them instead of the
        // initial 182 by 85.
        label.setWidth(90);
        label.setHeight(30);
        QCOMPARE(label.grab().size(), QSize(90, 30));
    }

    void richLabelScalesFromTheRememberedSize_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("points");
        // The scaled size is an integer: 15 * 50 / 100 is 7.5 and becomes 7. The other rows divide
        // evenly, 40 * 85 / 100 = 34 and 80 * 80 / 100 = 64.
        QTest::newRow("half of 15 truncates") << 15 << 50 << 7;
        QTest::newRow("85 percent of 40") << 40 << 85 << 34;
        QTest::newRow("80 percent of 80") << 80 << 80 << 64;
    }
    // Scaling twice must give the same result as scaling once. With 40 points and 85 percent both
    // calls give 34; working from the scaled size, the second would give 28. The reset then brings
    // back the 40.
    void richLabelScalesFromTheRememberedSize()
    {
        QFETCH(int, remembered);
        QFETCH(int, percent);
        QFETCH(int, points);
        CRichLabel label;
        label.setFontSize(remembered);
        label.scaleFontSize(percent);
        QCOMPARE(label.font().pointSize(), points);
        label.scaleFontSize(percent); // from the remembered size, not the scaled one
        QCOMPARE(label.font().pointSize(), points);
        label.resetFontSize();
        QCOMPARE(label.font().pointSize(), remembered);
    }

    void richLabelPaintsItsTextInItsColourCentred()
    {
        CRichLabel label;
        label.setFontSize(30);
        label.setColorName(QStringLiteral("#FFC80A"));
        label.setText(QStringLiteral("<b>888</b>")); // drawn as it stands, not as markup
        const QImage image = label.grab().toImage();
        // The limits start crossed, left at the image width and right at -1, so an image without a
        // single matching pixel fails the right > left check below.
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(0xFF, 0xC8, 0x0A)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY2(right > left, "no text pixel in the label colour");
        // The midpoint of the inked columns may lie up to 4 pixels from the middle of the image,
        // which leaves room for the uneven side bearings of the glyphs.
        QVERIFY(qAbs((left + right) / 2 - image.width() / 2) <= 4);
        QVERIFY(right - left > 120); // the brackets and letters are there too
    }

    void richLabelDrawsATooWideTextWholeInASmallerSize()
    {
        const QString text = QStringLiteral("368.6 km/h");
        const QColor color(0xFF, 0xC8, 0x0A);
        CRichLabel label;
        label.setColor(color);
        label.setHeight(35);
        label.setWidth(182);
        label.setFontSize(25); // too wide for 182 pixels on the 100 dpi test screen
        label.setText(text);
        const Ink narrow = inkOf(label.grab().toImage(), color);
        // The image has columns 0 to 181, so at least one column must stay free at either edge. A
        // left of -1, meaning no ink at all, fails here as well.
        QVERIFY(narrow.left > 0 && narrow.right < 181);
        // Whole means as a plain label with room to spare draws it in one of the smaller sizes.
        QLabel reference(text);
        QPalette palette = reference.palette();
        palette.setColor(QPalette::WindowText, color);
        reference.setPalette(palette);
        bool whole = false;
        // Tries the sizes from 25 points down to 5 until one matches the label's ink. Text cut off
        // at the sides would lack columns and solid pixels, and squeezed text would differ in its
        // ink, so a match means the label chose a smaller font.
        for (int points = 25; points >= 5 && !whole; --points) {
            reference.setFont(QFont(QStringLiteral("Arial"), points, QFont::Bold));
            // The 20 spare pixels in each direction keep the reference from being clipped at any
            // size tried.
            reference.resize(reference.sizeHint() + QSize(20, 20));
            const Ink roomy = inkOf(reference.grab().toImage(), color);
            // The widths may differ by one pixel and the solid pixels by a fiftieth of the
            // reference: with 1000 solid pixels the tolerance is 20.
            whole = qAbs((roomy.right - roomy.left) - (narrow.right - narrow.left)) <= 1 &&
                    qAbs(roomy.solid - narrow.solid) <= roomy.solid / 50;
        }
        QVERIFY2(whole,
                 qPrintable(QStringLiteral("ink %1..%2").arg(narrow.left).arg(narrow.right)));
    }

    void progressBarTurnsRedBelowItsThreshold_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textColour");
        QTest::addColumn<QString>("barColour");
        // The comparison with the threshold is strict: 19 turns text, border and chunk red, while
        // 20 already gets grey text and the bar colour. No threshold is set in the test, so 20 is
        // the value a new bar starts with.
        QTest::newRow("19 is below 20") << 19 << "#FF3214"
                                        << "#FF3214";
        QTest::newRow("20 is the bar colour") << 20 << "#999999"
                                              << "#FFC80A";
        QTest::newRow("full") << 100 << "#999999"
                              << "#FFC80A";
    }
    void progressBarTurnsRedBelowItsThreshold()
    {
        QFETCH(int, value);
        QFETCH(QString, textColour);
        QFETCH(QString, barColour);
        CRichProgressBar bar;
        // A new bar carries no style sheet; it gets one from the calls below.
        QVERIFY(bar.styleSheet().isEmpty());
        bar.setRange(0, 100);
        bar.setColor(QStringLiteral("#FFC80A"));
        bar.setRedColor(QStringLiteral("#FF3214"));
        bar.setValue(value);
        QCOMPARE(bar.value(), value);
        // The sheet is compared as a whole, so a change to its wording in the widget has to be
        // repeated here. %1 is the text colour, and %2 goes into both the border and the chunk.
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral("QProgressBar {color: %1; border-radius: 5px; text-align: center; "
                                "border: 2px solid %2; } QProgressBar::chunk { background-color: "
                                "%2; margin: 0px; border-radius: 3px;}")
                     .arg(textColour, barColour));
    }

    void progressBarColourShowsUntilTheNextValue()
    {
        CRichProgressBar bar;
        bar.setValue(5);
        QVERIFY(bar.styleSheet().contains(QLatin1String("color: red;")));
        // The colour is applied at once although the value of 5 lies below the threshold. The
        // choice between red and the bar colour is made again only in setValue(), so the 6 turns
        // the bar red once more.
        bar.setColor(QStringLiteral("blue"));
        QVERIFY(bar.styleSheet().contains(QLatin1String("background-color: blue;")));
        bar.setValue(6);
        QVERIFY(bar.styleSheet().contains(QLatin1String("background-color: red;")));
    }

    void progressBarRestylesOnlyWhenItsLookChanges()
    {
        CRichProgressBar bar;
        bar.setValue(90);
        // Polishing can itself change the style, so it is finished before the filter goes in. The
        // events counted then come from the value changes alone.
        bar.ensurePolished();
        StyleChangeCounter counter;
        bar.installEventFilter(&counter);
        // All four values stay above the threshold and call for the same sheet, so no style change
        // may happen.
        for (int value : {80, 70, 60, 50})
            bar.setValue(value);
        QCOMPARE(counter.count, 0);
        // 90 to 10 crosses the threshold and costs one style change. The following 9 is still red,
        // so the total stays at 1.
        bar.setValue(10);
        QCOMPARE(counter.count, 1);
        bar.setValue(9);
        QCOMPARE(counter.count, 1);
    }

    void progressBarIgnoresADivisorOfZero()
    {
        CRichProgressBar bar;
        // A size of 0 leaves the divisor as it was and the radius at its full 5 pixels, where
        // dividing by it would crash.
        bar.setSize(0);
        bar.setValue(50);
        QVERIFY(bar.styleSheet().contains(QLatin1String("border-radius: 5px")));
        // With a divisor of 2 the integer division gives 5 / 2 = 2 for the radius and 2 / 2 = 1
        // for the border. The values 50 and 40 both lie above the threshold, so only the divisor
        // changes the sheet.
        bar.setSize(2);
        bar.setValue(40);
        QVERIFY(bar.styleSheet().contains(QLatin1String("border-radius: 2px")));
        QVERIFY(bar.styleSheet().contains(QLatin1String("border: 1px solid")));
    }

    void comboBoxAsksForFiftyPixelsWhateverItsEntries()
    {
        CRichComboBox combo;
        combo.addItem(QStringLiteral("A driver with a really very long name indeed"));
        // An ordinary combo box widens its hint to fit its longest entry. Here both hints stay at
        // 50, so a long name cannot push a layout apart.
        QCOMPARE(combo.sizeHint().width(), 50);
        QCOMPARE(combo.minimumSizeHint().width(), 50);
        QCOMPARE(combo.font().pointSize(), 12);
        QVERIFY(!combo.hasFrame());
        combo.setColor(QStringLiteral("#FFC80A"));
        QCOMPARE(combo.palette().color(QPalette::Text), QColor(0xFF, 0xC8, 0x0A));
        // The colour goes into the style sheet as well as the palette, and selection-color repeats
        // it so that selected text keeps the same colour.
        QCOMPARE(combo.styleSheet(), QStringLiteral("color: #FFC80A; selection-color: #FFC80A;"));
    }

    void comboBoxHeightFollowsItsPointSize_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");
        QTest::newRow("largest to smallest lane size") << 25 << 7;
        QTest::newRow("smallest to largest") << 7 << 25;
    }
    // The lanes of the largest display size stayed as tall at every smaller one.
    void comboBoxHeightFollowsItsPointSize()
    {
        QFETCH(int, first);
        QFETCH(int, then);
        // This box has only ever had the target size and serves as the yardstick for the one that
        // changes size.
        CRichComboBox fresh;
        fresh.setPointSize(then);
        CRichComboBox resized;
        resized.addItem(QStringLiteral("Unbekannt"));
        resized.setPointSize(first);
        // Makes sure the first size really gives another height. If both sizes were equally tall,
        // a height left over from the first one would pass the comparisons below unnoticed.
        QVERIFY(resized.sizeHint().height() != fresh.sizeHint().height());
        resized.setPointSize(then);
        QCOMPARE(resized.sizeHint().height(), fresh.sizeHint().height());
        QCOMPARE(resized.minimumSizeHint().height(), fresh.sizeHint().height());
    }

    void clickableLabelReportsEveryButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void clickableLabelReportsEveryButton()
    {
        QFETCH(int, button);
        CClickableLabel label;
        // mouseClick() delivers a press and a release, so a count of 1 shows that the pair is
        // reported once and not twice.
        QSignalSpy clicked(&label, &CClickableLabel::clicked);
        QVERIFY(clicked.isValid());
        QTest::mouseClick(&label, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), 1);
    }

    // The count is held between 1 and 10: 0 and -3 become 1, 11 becomes 10, and 5 is taken as it
    // is.
    void lightsClampTheirCount_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("negative") << -3 << 1;
        QTest::newRow("five") << 5 << 5;
        QTest::newRow("eleven") << 11 << 10;
    }
    void lightsClampTheirCount()
    {
        QFETCH(int, asked);
        QFETCH(int, count);
        CLights lights(asked);
        QCOMPARE(lights.count(), count);
        // The hint follows the clamped count: asking for 11 lamps gives 10 * 50 = 500 pixels, not
        // 550.
        QCOMPARE(lights.sizeHint(), QSize(count * 50, 40));
        QCOMPARE(lampRow(lights), QString(count, QLatin1Char('o')));
    }

    void lightsFollowTheEnginesActions()
    {
        const struct
        {
            int action;
            const char* row;
        } steps[] = {{LightsAction::AllOff, "ooooo"},
                     {LightsAction::NextRedOn, "Roooo"},
                     {LightsAction::NextRedOn, "RRooo"},
                     {LightsAction::NextRedOn, "RRRoo"},
                     {LightsAction::GreenOn, "GGGGG"},
                     {LightsAction::NextRedOn, "RGGGG"},
                     {LightsAction::AllRed, "RRRRR"},
                     {LightsAction::Pause, "YYYYY"},
                     {LightsAction::NextRedOn, "RYYYY"},
                     {42, "ooooo"},
                     {-1, "ooooo"}};
        // One row of lamps goes through all the steps, so each expected row builds on the one
        // before. Green, red and pause colour the whole row and also restart the countdown, which
        // is why the next red lands on the first lamp again: GGGGG becomes RGGGG. Unknown actions
        // such as 42 and -1 switch everything off.
        CLights lights(5);
        for (const auto& step : steps) {
            lights.showLightsAction(step.action);
            QCOMPARE(lampRow(lights), QString::fromLatin1(step.row));
        }
    }

    void lightsCountdownStopsAtTheLastLamp()
    {
        CLights lights(5);
        // One call more than there are lamps. The next lamp stops at 5, one past the last index of
        // 4, and the sixth call changes nothing.
        for (int i = 0; i < 6; ++i)
            lights.setNextRed();
        QCOMPARE(lampRow(lights), QStringLiteral("RRRRR"));
        QCOMPARE(lights.nextLamp(), 5);
    }

    void lightsSingleLampOnlyOutsideACountdown()
    {
        CLights lights(5);
        lights.setNextRed();
        lights.setRed(3); // countdown in progress: nothing
        QCOMPARE(lampRow(lights), QStringLiteral("Roooo"));
        lights.setAllOff();
        // Lamp numbers out of range are clamped to the row: 99 lights lamp 4, the last one, and -4
        // further down lights lamp 0.
        lights.setRed(99);
        QCOMPARE(lampRow(lights), QStringLiteral("ooooR"));
        // Lighting a single lamp replaces the countdown position with a marker value, so the two
        // ways of lighting lamps cannot mix.
        QCOMPARE(lights.nextLamp(), int(CLights::singleLampMarker));
        lights.setNextRed(); // blocked until a whole-row operation
        lights.setRed(-4);
        QCOMPARE(lampRow(lights), QStringLiteral("RoooR"));
        // Switching off clamps in the same way: 10 means the last lamp.
        lights.setOff(10);
        QCOMPARE(lampRow(lights), QStringLiteral("Roooo"));
        // A whole-row operation clears the marker, and the countdown starts again at the first
        // lamp.
        lights.setAllOff();
        lights.setNextRed();
        QCOMPARE(lampRow(lights), QStringLiteral("Roooo"));
    }

    void infoFrameDescribesTheRaceSettings_data()
    {
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("endType");
        QTest::addColumn<int>("winning");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("winner");
        QTest::newRow("flying start, no end, no winner") << 0 << 0 << 0 << "fliegender Start"
                                                         << "keine Endebedingung"
                                                         << "Keine Siegbedingung";
        // The delay of 0:02:30 is shown as minutes and seconds, the time limit with its hours.
        QTest::newRow("start timer, time limit, most laps")
            << 1 << 1 << 1 << "Start in 02:30 Minuten"
            << "Zeitlimit 01:05:00"
            << "die meisten Runden";
        QTest::newRow("lap limit, fastest lap") << 0 << 2 << 2 << "fliegender Start"
                                                << "Ende nach 25 Runden"
                                                << "die schnellste Runde";
        QTest::newRow("average") << 0 << 0 << 3 << "fliegender Start"
                                 << "keine Endebedingung"
                                 << "die beste Durchschnittszeit";
        QTest::newRow("target time") << 0 << 0 << 4 << "fliegender Start"
                                     << "keine Endebedingung"
                                     << "die Zielzeit möglichst genau erreicht";
        QTest::newRow("average to target") << 0 << 0 << 5 << "fliegender Start"
                                           << "keine Endebedingung"
                                           << "die Durchschnittszeit möglichst nahe an Zielzeit";
        QTest::newRow("constant") << 0 << 0 << 6 << "fliegender Start"
                                  << "keine Endebedingung"
                                  << "die konsistentesten Rundenzeiten";
        // 2, 3 and 7 are the first values past the known start, end and winning kinds. Each falls
        // back to "Unbekannt" on its own.
        QTest::newRow("unknown kinds") << 2 << 3 << 7 << "Unbekannt"
                                       << "Unbekannt"
                                       << "Unbekannt";
        QTest::newRow("negative winning condition") << 0 << 0 << -1 << "fliegender Start"
                                                    << "keine Endebedingung"
                                                    << "Unbekannt";
    }
    void infoFrameDescribesTheRaceSettings()
    {
        QFETCH(int, startType);
        QFETCH(int, endType);
        QFETCH(int, winning);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, winner);
        // Delay, end time and lap count are filled in for every row. The start and end types
        // decide which of them appear in the texts.
        CRaceSettings settings;
        settings.setStartType(startType);
        settings.setStartDelay(QTime(0, 2, 30));
        settings.setEndType(endType);
        settings.setEndTime(QTime(1, 5, 0));
        settings.setNumberOfLaps(25);
        settings.setWinningCondition(winning);
        CInfoFrame frame;
        frame.updateRaceInfo(&settings);
        QVERIFY(labelWithText(frame, start));
        QVERIFY(labelWithText(frame, end));
        QVERIFY(labelWithText(frame, winner));
    }

    void infoFrameShowsNamesAsPlainText()
    {
        CInfoFrame frame;
        const QString name = QStringLiteral("<b>Kurve</b> & <i>Co</i>");
        frame.setRacewayName(name);
        frame.setRaceTime(QStringLiteral("00:12:34"));
        frame.setAdditionalInfo(QStringLiteral("<img src=x> gewinnt"));
        QLabel* raceway = labelWithText(frame, name);
        QVERIFY(raceway);
        // text() returns the raw string for rich text too, so finding the label does not prove how
        // it is drawn. Only the format shows that the tags appear as characters.
        QCOMPARE(raceway->textFormat(), Qt::PlainText);
        QLabel* info = labelWithText(frame, QStringLiteral("<img src=x> gewinnt"));
        QVERIFY(info);
        QCOMPARE(info->textFormat(), Qt::PlainText);
        QVERIFY(labelWithText(frame, QStringLiteral("00:12:34")));
        QCOMPARE(frame.findChild<QGroupBox*>()->title(), QStringLiteral(" Renninformationen "));
    }

    void infoFrameRedLineHidesItsCaptionWhenEmptyAndIsClickable()
    {
        CInfoFrame frame;
        auto* line = frame.findChild<CClickableLabel*>();
        QVERIFY(line);
        QLabel* caption = nullptr;
        // The caption has no type of its own to search for. It is recognised by its red style
        // sheet, and the clickable line is left out because the search returns it as well.
        for (QLabel* label : frame.findChildren<QLabel*>())
            if (label != line && label->styleSheet() == QLatin1String("QLabel {color: red}"))
                caption = label;
        QVERIFY(caption);
        // isHidden() reports the label's own flag. isVisible() would be false for every child
        // here, since the frame itself is never shown.
        QVERIFY(caption->isHidden());
        QVERIFY(line->minimumHeight() >= 27);
        frame.setAdditionalInfo(QStringLiteral("Fahrer 1 gewinnt"));
        QVERIFY(!caption->isHidden());
        frame.setAdditionalInfo(QString());
        QVERIFY(caption->isHidden());
        // Only the caption disappears. The line stays in place with its minimum height even when
        // empty, so it can still be clicked.
        QVERIFY(!line->isHidden());
        QSignalSpy clicked(&frame, &CInfoFrame::infoClicked);
        QVERIFY(clicked.isValid());
        // The click goes to the line, while the spy listens to the frame, which has to pass the
        // signal on.
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void soundHandlerIsSilentBeforeItsFilesAndReplacesThem()
    {
        CSoundHandler handler;
        // No file has been set yet, so each of these calls must return without a sound object to
        // play.
        handler.playNewBestLap();
        handler.playDriveThrough();
        handler.playRedLightSound();
        handler.playGreenLightSound();
        handler.playFuelOnReserve();
        handler.playRaceEnd();
        QCOMPARE(handler.sound(CSoundHandler::RaceEnd), nullptr);
        handler.setRaceEndSound(QStringLiteral(KURVOMAT_SOUNDS_DIR "/raceEnd.wav"));
        // This pointer is used only up to the next setRaceEndSound(), which replaces the sound.
        // After that the handler is asked again.
        const QSound* first = handler.sound(CSoundHandler::RaceEnd);
        QVERIFY(first);
        QCOMPARE(first->loops(), 1);
        handler.setRaceEndSound(QStringLiteral(KURVOMAT_SOUNDS_DIR "/raceEnd.wav"));
        QVERIFY(handler.sound(CSoundHandler::RaceEnd));
        QCOMPARE(handler.sound(CSoundHandler::RaceEnd)->fileName(),
                 QStringLiteral(KURVOMAT_SOUNDS_DIR "/raceEnd.wav"));
        handler.playRaceEnd();
        // An expected message that never arrives fails the test, so this also demands that the
        // handler reports the file it could not use.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no sound from"));
        handler.setNewBestLapSound(QStringLiteral("does/not/exist.wav"));
        handler.playNewBestLap(); // no sound, no block
        QCOMPARE(handler.sound(CSoundHandler::NewBestLap), nullptr);
        // A file that is no WAV file gets no sound object either.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no sound from"));
        handler.setRaceEndSound(QStringLiteral(KURVOMAT_SOUNDS_DIR "/../CMakeCache.txt"));
        // The race end sound was loaded before, so a failed load also drops the earlier sound
        // instead of keeping it.
        QCOMPARE(handler.sound(CSoundHandler::RaceEnd), nullptr);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDisplayWidgets)
#include "tst_displaywidgets.moc"
