/*
 * Builds a lane's values, or the captions that name them, as one vertical column. The constructor
 * picks the create method for the mode. Both methods have the base create the widgets, fill in the
 * first texts, apply their sizes and end in createLayout(), so values and captions follow the same
 * order. Sizes come from tables with one entry per display size, 1 being the largest. The size
 * methods use the base's widget pointers and therefore need createWidgets() to have run.
 */
#include "CTrackDisplayClassic.h"

#include "CRichComboBox.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"
#include "TrackDisplaySizes.h"
#include "qr/CQrReaderButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TrackDisplaySizes;

namespace {
const char* const laneColor = "#FFC80A";
const char* const bestColor = "#FF3214";
const char* const captionColor = "#999999";

// One entry of the size tables for the combo boxes and the fuel bar. The four entries of an
// Extents stand for display sizes 1 to 4, so the index is the size minus one.
struct Extent
{
    int height;
    // An upper limit in this layout: box and bar may be narrower.
    int width;
    int points;
};
using Extents = std::array<Extent, 4>;
} // namespace

CTrackDisplayClassic::CTrackDisplayClassic(int mode, CSettingsData* settings, QWidget* parent,
                                           int size, int sectors)
    : CTrackDisplay(mode, settings, parent, size, sectors)
{
    // The create methods are pure virtual in the base, so the call has to wait until here: while
    // the base constructor runs, these overrides cannot be reached.
    if (displayMode() == LaneMode)
        createTrackWidgets();
    else
        createTitleWidgets();
}

void CTrackDisplayClassic::createTrackWidgets()
{
    // Must come first, because the widget pointers used below are null until it has run.
    createWidgets(QLatin1String(laneColor), QLatin1String(bestColor), QLatin1String(captionColor));
    m_numberLabel->setText(QString::number(m_number));
    m_fuelCaption->setText(QStringLiteral("<") + tr("FUEL") + QStringLiteral(">"));
    // Uses the setter that race events use, so the first zero is written like any later speed.
    setSpeed(0.0);
    m_driverQrButton->setBackgroundColor(QLatin1String(laneColor));
    m_carQrButton->setBackgroundColor(QLatin1String(laneColor));
    // A lane shows its choices where a caption column names them.
    m_driverCaption->hide();
    m_carCaption->hide();
    // Done for lanes only; a caption column hides its buttons.
    connectQrButtons();
    applyTrackSizes();
    createLayout();
}

void CTrackDisplayClassic::createTitleWidgets()
{
    const QString grey = QLatin1String(captionColor);
    createWidgets(grey, grey, grey);
    // Only the word is translated; the angle brackets are added afterwards.
    const auto caption = [](const QString& text) {
        return QStringLiteral("<") + text + QStringLiteral(">");
    };
    m_numberLabel->setText(caption(tr("SLOT")));
    m_positionLabel->setText(caption(tr("POS")));
    m_lapsLabel->setText(QString());
    // The empty label stands beside the lanes' laps value. A fixed policy stops the layout from
    // stretching or squeezing it.
    m_lapsLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_lastLapLabel->setText(caption(tr("LAST")));
    m_bestLapLabel->setText(caption(tr("FAST")));
    m_statusLabel->setText(QString());
    m_averageLabel->setText(caption(tr("AVER")));
    updateTimeCaptions();
    m_sector1Label->hide();
    m_sector2Label->hide();
    m_sector3Label->hide();
    m_speedLabel->setText(caption(tr("SPEED")));
    m_fuelCaption->setText(caption(tr("FUEL")));
    // applyTitleSizes() leaves the combo boxes alone, so it does not replace this height.
    m_driverCombo->setMinimumHeight(25);
    m_driverCombo->hide();
    m_driverQrButton->hide();
    m_carCombo->setMinimumHeight(25);
    m_carCombo->hide();
    m_carQrButton->hide();
    m_fuelBar->hide();
    applyTitleSizes();
    createLayout();
}

void CTrackDisplayClassic::createLayout()
{
    // A widget takes a new layout only once the old one is gone. Deleting the column also deletes
    // the two row layouts nested in it, but not the widgets.
    delete m_mainLayout;
    auto* column = new QVBoxLayout(this);
    m_mainLayout = column;
    // The list runs from top to bottom.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_positionLabel, m_lapsLabel, m_sector1Label, m_sector2Label, m_sector3Label,
             m_lastLapLabel, m_bestLapLabel, m_statusLabel, m_averageLabel, m_speedLabel})
        column->addWidget(widget, 0, Qt::AlignHCenter);
    // Added without an alignment so that the bar fills the column up to its maximum width instead
    // of staying at its size hint.
    column->addWidget(m_fuelBar);
    column->addWidget(m_fuelCaption, 0, Qt::AlignHCenter);
    column->addWidget(m_driverCaption, 0, Qt::AlignHCenter);
    column->addWidget(m_carCaption, 0, Qt::AlignHCenter);

    m_driverRowLayout = new QHBoxLayout;
    m_driverRowLayout->addWidget(m_driverCombo);
    m_driverRowLayout->addWidget(m_driverQrButton);
    column->addLayout(m_driverRowLayout);
    m_carRowLayout = new QHBoxLayout;
    m_carRowLayout->addWidget(m_carCombo);
    m_carRowLayout->addWidget(m_carQrButton);
    column->addLayout(m_carRowLayout);

    column->setAlignment(Qt::AlignHCenter);
    // Takes the spare height, which keeps the values together at the top.
    column->addStretch(1);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    hideAllElements();
}

void CTrackDisplayClassic::applyTrackSizes()
{
    static const LabelSizes number{{{180, 224, 140}, {85, 126, 80}, {63, 91, 60}, {42, 63, 40}}};
    static const LabelSizes position{{{60, 224, 52}, {35, 126, 30}, {26, 91, 22}, {17, 63, 15}}};
    static const LabelSizes laps{{{180, 320, 140}, {85, 182, 80}, {63, 135, 60}, {42, 91, 40}}};
    static const LabelSizes times{{{60, 320, 52}, {35, 182, 30}, {26, 135, 22}, {17, 91, 15}}};
    static const LabelSizes status{{{150, 320, 43}, {55, 182, 25}, {41, 135, 19}, {27, 91, 12}}};
    static const LabelSizes speed{{{60, 320, 43}, {35, 182, 25}, {26, 135, 19}, {17, 91, 12}}};
    static const LabelSizes fuel{{{60, 318, 40}, {35, 180, 20}, {26, 135, 15}, {17, 90, 10}}};
    static const LabelSizes captions{{{40, 320, 25}, {30, 182, 15}, {22, 135, 11}, {15, 91, 7}}};
    static const Extents combos{{{40, 320, 25}, {25, 282, 12}, {19, 211, 9}, {13, 141, 7}}};
    static const Extents bar{{{50, 318, 25}, {30, 180, 14}, {22, 135, 10}, {15, 90, 7}}};

    const int size = displaySize();
    apply(m_numberLabel, of(number, size));
    apply(m_positionLabel, of(position, size));
    apply(m_lapsLabel, of(laps, size));
    for (CRichLabel* label : {m_lastLapLabel, m_bestLapLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label})
        apply(label, of(times, size));
    apply(m_statusLabel, of(status, size));
    apply(m_speedLabel, of(speed, size));
    apply(m_fuelCaption, of(fuel, size));
    apply(m_driverCaption, of(captions, size));
    apply(m_carCaption, of(captions, size));

    // Display size 2 reads entry 1: a minimum height of 25, a maximum width of 282 and 12 points.
    // The subscript is not checked, so displaySize() has to stay within 1 to 4.
    const Extent& combo = combos[std::size_t(size - 1)];
    for (CRichComboBox* box : {m_driverCombo, m_carCombo}) {
        box->setMinimumHeight(combo.height);
        box->setMaximumWidth(combo.width);
        box->setPointSize(combo.points);
    }
    const Extent& fuelBar = bar[std::size_t(size - 1)];
    m_fuelBar->vSetHeight(fuelBar.height);
    m_fuelBar->vSetSize(fuelBar.points);
    m_fuelBar->setMaximumWidth(fuelBar.width);
}

// For the labels placed in the column, the first figure of each entry equals the one in
// applyTrackSizes(), for example 180, 85, 63 and 42 for the laps. Captions and values stand side
// by side, so change both tables together.
void CTrackDisplayClassic::applyTitleSizes()
{
    static const LabelSizes slot{{{60, 224, 40}, {35, 126, 25}, {26, 91, 18}, {17, 63, 12}}};
    static const LabelSizes laps{{{180, 320, 150}, {85, 180, 75}, {63, 135, 56}, {42, 90, 37}}};
    static const LabelSizes times{{{60, 320, 40}, {35, 180, 25}, {26, 135, 18}, {17, 90, 12}}};
    static const LabelSizes status{{{150, 320, 33}, {55, 180, 20}, {41, 135, 15}, {27, 90, 10}}};
    static const LabelSizes speed{{{60, 320, 33}, {35, 180, 20}, {26, 135, 15}, {17, 90, 10}}};
    static const LabelSizes captions{{{40, 320, 23}, {30, 180, 15}, {22, 135, 11}, {15, 90, 7}}};

    const int size = displaySize();
    apply(m_numberLabel, of(slot, size));
    apply(m_positionLabel, of(slot, size));
    apply(m_lapsLabel, of(laps, size));
    m_lapsLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (CRichLabel* label : {m_lastLapLabel, m_bestLapLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label})
        apply(label, of(times, size));
    apply(m_statusLabel, of(status, size));
    apply(m_speedLabel, of(speed, size));
    apply(m_fuelCaption, of(speed, size));
    apply(m_driverCaption, of(captions, size));
    apply(m_carCaption, of(captions, size));
}
