/*
 * Builds a titled box with a two-column grid, captions on the left and values on the right, and
 * turns the race settings into German phrases for it. The constructor creates the labels through
 * small helpers and places them; the setters then only change texts. The two message lines take
 * one more step: each new text is measured to give its label a fitting minimum width, and the
 * changed size is announced to the layouts. A click on the red line is passed on as the panel's
 * own signal.
 */
#include "CInfoFrame.h"

#include "CClickableLabel.h"
#include "model/CRaceSettings.h"
#include "platform/dialogs/ScreenFit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

CInfoFrame::CInfoFrame(QWidget* parent) : QWidget(parent)
{
    // Comes first, since the label helpers called below use the box as the parent of what they
    // create.
    m_groupBox = new QGroupBox(tr(" Renninformationen "), this);
    m_groupBox->setAlignment(Qt::AlignHCenter);
    m_groupBox->setMinimumWidth(300);

    m_raceway = valueLabel();
    m_startCondition = valueLabel();
    m_endCondition = valueLabel();
    m_winningCondition = valueLabel();
    m_raceDuration = valueLabel();

    m_grid = new QGridLayout(m_groupBox);
    m_grid->setContentsMargins(5, 5, 5, 5);
    m_grid->setSpacing(0);

    m_racewayCaption = captionLabel(tr("Rennstrecke: "));
    m_startConditionCaption = captionLabel(tr("Startbedingung: "));
    m_endConditionCaption = captionLabel(tr("Endebedingung: "));
    m_winningConditionCaption = captionLabel(tr("Siegbedingung: "));
    m_raceDurationCaption = captionLabel(tr("Renndauer: "));
    m_additionalInfoCaption = captionLabel(QString());
    m_additionalInfoCaption->setStyleSheet(QStringLiteral("QLabel {color: red}"));

    // Messages may carry driver names typed by the operator: never read as rich text.
    m_additionalInfo = new CClickableLabel(m_groupBox);
    messageLine(m_additionalInfo, QStringLiteral("red"));
    // Keeps the row 27 pixels high while it is empty, so the panel does not jump when a message
    // comes. keepLinesWhole() later changes only the minimum width.
    m_additionalInfo->setMinimumSize(0, 27);
    // A hint of the window itself, set apart from the messages of the race.
    m_screenNote = messageLine(new QLabel(m_groupBox), QStringLiteral("#FF9933"));

    // Both tables are read with the same row number, so a caption and its value must stand at the
    // same position: entry 2 is the end condition in each.
    QLabel* const captions[] = {m_racewayCaption,      m_startConditionCaption,
                                m_endConditionCaption, m_winningConditionCaption,
                                m_raceDurationCaption, m_additionalInfoCaption};
    QLabel* const values[] = {m_raceway,          m_startCondition, m_endCondition,
                              m_winningCondition, m_raceDuration,   m_additionalInfo};
    for (int row = 0; row < 6; ++row) {
        m_grid->addWidget(captions[row], row, 0);
        m_grid->addWidget(values[row], row, 1);
    }
    // Column 1 without a caption, which puts the note straight below the messages.
    m_grid->addWidget(m_screenNote, 6, 1);

    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_groupBox);

    // Both lines start through their setters, so the caption and the note are hidden from the
    // beginning.
    setAdditionalInfo(QString());
    setScreenNote(QString());
    connect(m_additionalInfo, &CClickableLabel::clicked, this, &CInfoFrame::additionalInfoClicked);
}

CInfoFrame::~CInfoFrame() = default;

QLabel* CInfoFrame::valueLabel()
{
    auto* label = new QLabel(m_groupBox);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* CInfoFrame::messageLine(QLabel* label, const QString& color)
{
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("QLabel {color: %1}").arg(color));
    label->setWordWrap(true);
    return label;
}

// Measures the label's current text, so it must be called after setText(). Wrapping is off while
// measuring, because a label that may wrap suggests a narrower shape of several lines.
void CInfoFrame::keepLinesWhole(QLabel* label)
{
    label->setMinimumWidth(0);
    label->setWordWrap(false);
    const int widest = label->sizeHint().width();
    label->setWordWrap(true);
    // A wider message wraps.
    const int room = ScreenFit::room(window()).width() * 2 / 3;
    // With a room 1920 wide the limit is 1280: a message of 900 gets 900 and stays on one line,
    // one of 1500 gets 1280 and wraps.
    label->setMinimumWidth(std::min(widest, room));
}

QLabel* CInfoFrame::captionLabel(const QString& text)
{
    auto* label = new QLabel(text, m_groupBox);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    return label;
}

void CInfoFrame::setRacewayName(const QString& name)
{
    m_raceway->setText(name);
}

// Null is accepted: the pointer is taken over, and the texts of the previous settings stay on
// display.
void CInfoFrame::updateRaceInfo(CRaceSettings* settings)
{
    m_raceSettings = settings;
    if (!settings)
        return;
    m_startCondition->setText(startConditionText(*settings));
    m_endCondition->setText(endConditionText(*settings));
    m_winningCondition->setText(winningConditionText(*settings));
}

QString CInfoFrame::startConditionText(const CRaceSettings& settings)
{
    switch (settings.startType()) {
    case 0:
        return tr("fliegender Start");
    case 1:
        // A delay of 90 seconds reads "Start in 01:30 Minuten".
        return tr("Start in ") + settings.startDelay().toString(QStringLiteral("mm:ss")) +
               tr(" Minuten");
    // A number outside the known ones still gives a text, so the row does not look empty.
    default:
        return tr("Unbekannt");
    }
}

QString CInfoFrame::endConditionText(const CRaceSettings& settings)
{
    switch (settings.endType()) {
    case 0:
        return tr("keine Endebedingung");
    case 1:
        return tr("Zeitlimit ") + settings.endTime().toString(QStringLiteral("hh:mm:ss"));
    case 2:
        return tr("Ende nach ") + QString::number(settings.numberOfLaps()) + tr(" Runden");
    default:
        return tr("Unbekannt");
    }
}

QString CInfoFrame::winningConditionText(const CRaceSettings& settings)
{
    switch (settings.winningCondition()) {
    case 0: // the engine names no winner for it
        return tr("Keine Siegbedingung");
    case 1:
        return tr("die meisten Runden");
    case 2:
        return tr("die schnellste Runde");
    case 3:
        return tr("die beste Durchschnittszeit");
    case 4:
        return tr("die Zielzeit möglichst genau erreicht");
    case 5:
        return tr("die Durchschnittszeit möglichst nahe an Zielzeit");
    case 6:
        return tr("die konsistentesten Rundenzeiten");
    default:
        return tr("Unbekannt");
    }
}

void CInfoFrame::setRaceTime(const QString& time)
{
    m_raceDuration->setText(time);
}

void CInfoFrame::setAdditionalInfo(const QString& text)
{
    m_additionalInfo->setText(text);
    keepLinesWhole(m_additionalInfo);
    m_additionalInfoCaption->setVisible(!text.isEmpty());
    updateSize();
}

void CInfoFrame::setScreenNote(const QString& text)
{
    m_screenNote->setText(text);
    keepLinesWhole(m_screenNote);
    // Hides the label itself, so an empty note takes no row; the message line above hides only its
    // caption.
    m_screenNote->setVisible(!text.isEmpty());
    updateSize();
}

void CInfoFrame::updateSize()
{
    // At once, not on the next layout pass: the main window measures the frame to fit its lanes.
    m_groupBox->updateGeometry();
    updateGeometry();
}

void CInfoFrame::setChildPalette(const QPalette& palette)
{
    m_groupBox->setPalette(palette);
}

// Passes the click on, so the window connects to the panel and need not know the label inside.
void CInfoFrame::additionalInfoClicked()
{
    emit infoClicked();
}
