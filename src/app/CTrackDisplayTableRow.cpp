/*
 * Builds one row of the race table, for a lane or for the header, as a grid inside a frame. The
 * constructor stores the lane number and picks the create method for the mode. Both methods create
 * the widgets through the base, set the first texts, apply their sizes and end in createLayout().
 * Lanes and header share that grid, which keeps each caption in the column of the values it names.
 * The size methods read displaySize() on each call, so running them again after it has changed
 * brings the row to the new size.
 */
#include "CTrackDisplayTableRow.h"

#include "CRichComboBox.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"
#include "TrackDisplaySizes.h"
#include "qr/CQrReaderButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace TrackDisplaySizes;

namespace {
const char* const laneColor = "#FFC80A";
const char* const bestColor = "#FF3214";
// The dotted line in createLayout() has the same grey, written out in its style sheet.
const char* const captionColor = "#999999";

// One entry of the size tables for the combo boxes and the fuel bar; the entry for a display size
// is at that size minus one.
struct Extent
{
    int height;
    // A lower limit in this layout: box and bar may grow beyond it.
    int width;
    int points;
};
using Extents = std::array<Extent, 4>;

// Brackets are added to the text after translation, so translators see only the word.
QString caption(const QString& text)
{
    return QStringLiteral("<") + text + QStringLiteral(">");
}
} // namespace

CTrackDisplayTableRow::CTrackDisplayTableRow(int mode, CSettingsData* settings, QWidget* parent,
                                             int size, int sectors, int laneNumber)
    : CTrackDisplay(mode, settings, parent, size, sectors)
{
    // Set before the create methods run, so the number is already known while the widgets are
    // built.
    m_number = laneNumber;
    if (displayMode() == LaneMode)
        createTrackWidgets();
    else
        createTitleWidgets();
}

void CTrackDisplayTableRow::createTrackWidgets()
{
    // Everything below uses widget pointers that are null before this call.
    createWidgets(QLatin1String(laneColor), QLatin1String(bestColor), QLatin1String(captionColor));
    m_positionLabel->setText(QStringLiteral("0"));
    m_fuelCaption->setText(QStringLiteral("<FUEL>"));
    setSpeed(0.0);
    // A lane shows its choices where a caption column names them.
    m_driverCaption->hide();
    m_carCaption->hide();
    // Done for lanes only; the header hides its QR buttons.
    connectQrButtons();
    applyTrackSizes();
    createLayout();
}

void CTrackDisplayTableRow::createTitleWidgets()
{
    const QString grey = QLatin1String(captionColor);
    // The header gets the full set of widgets too, because createLayout() places all of them in
    // both modes. Those it has no use for are hidden below.
    createWidgets(grey, grey, grey);
    m_numberLabel->setText(caption(tr("SLOT")));
    m_positionLabel->setText(caption(tr("POS")));
    m_lapsLabel->setText(caption(tr("LAP")));
    m_lapsLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_lastLapLabel->setText(caption(tr("LAST")));
    m_bestLapLabel->setText(caption(tr("FAST")));
    m_statusLabel->setText(QString());
    m_averageLabel->setText(caption(tr("AVER")));
    updateTimeCaptions();
    m_speedLabel->setText(caption(tr("SPEED")));
    m_fuelCaption->setText(caption(tr("FUEL")));
    m_driverCaption->setText(caption(tr("DRIVER")));
    m_carCaption->setText(caption(tr("CAR")));
    // applyTitleSizes() does not touch the combo boxes, so this height stays as set here.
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

void CTrackDisplayTableRow::createLayout()
{
    delete m_mainLayout;
    delete m_frame;
    m_frame = new QFrame(this);
    if (displayMode() == LaneMode) {
        // The name ties the style sheet to the frame itself. A rule without such a selector would
        // pass the border on to the labels inside. The header gets no line; each lane draws one
        // along its top edge.
        m_frame->setObjectName(QStringLiteral("Foo"));
        m_frame->setStyleSheet(QStringLiteral("#Foo { border-top: 1px dotted #999999; }"));
    }
    // The frame follows the grid's size when the settings change the row's content.
    if (!layout()) {
        auto* outer = new QVBoxLayout(this);
        // Without margins the frame reaches the edges of the display, and the dotted line spans
        // the whole row.
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
    }
    layout()->addWidget(m_frame);

    // Six grid rows let columns be split in three or in two: the stacked times take two rows each,
    // speed and fuel take three each, and a single value such as the laps spans all six.
    auto* grid = new QGridLayout(m_frame);
    m_mainLayout = grid;
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(5);
    // The widgets were created with the display as parent; the grid moves them onto the frame.
    grid->addWidget(m_numberLabel, 0, 0, 6, 1, Qt::AlignHCenter);
    grid->addWidget(m_positionLabel, 0, 1, 6, 1, Qt::AlignHCenter);
    grid->addWidget(m_lapsLabel, 0, 2, 6, 1, Qt::AlignHCenter);
    grid->addWidget(m_lastLapLabel, 0, 3, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_bestLapLabel, 2, 3, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_averageLabel, 4, 3, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_sector1Label, 0, 4, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_sector2Label, 2, 4, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_sector3Label, 4, 4, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_statusLabel, 0, 5, 6, 1, Qt::AlignHCenter);
    grid->addWidget(m_speedLabel, 0, 6, 3, 1, Qt::AlignHCenter);
    grid->addWidget(m_fuelBar, 3, 6, 3, 1, Qt::AlignHCenter);
    // Shares its cells with the fuel bar, which the header hides.
    grid->addWidget(m_fuelCaption, 3, 6, 3, 1, Qt::AlignHCenter);
    grid->addWidget(m_driverCaption, 0, 7, 3, 1, Qt::AlignHCenter);
    grid->addWidget(m_carCaption, 3, 7, 3, 1, Qt::AlignHCenter);

    // The names take what the row has beyond its values: every row of the table is as wide, so
    // the header's captions stand over the boxes.
    m_driverRowLayout = new QHBoxLayout;
    m_driverRowLayout->addWidget(m_driverCombo);
    m_driverRowLayout->addWidget(m_driverQrButton);
    // Lies in the same cells as the driver caption; createTrackWidgets() hides the captions and
    // createTitleWidgets() hides the boxes and buttons. With no alignment given, the row fills its
    // cell as the column widens.
    grid->addLayout(m_driverRowLayout, 0, 7, 3, 1);
    m_carRowLayout = new QHBoxLayout;
    m_carRowLayout->addWidget(m_carCombo);
    m_carRowLayout->addWidget(m_carQrButton);
    grid->addLayout(m_carRowLayout, 3, 7, 3, 1);
    grid->setColumnStretch(7, 1);
    // Keeps the frame from becoming smaller than the grid's minimum size.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    hideAllElements();
}

void CTrackDisplayTableRow::applyTrackSizes()
{
    static const LabelSizes number{{{180, 224, 150}, {85, 126, 80}, {63, 91, 60}, {42, 63, 40}}};
    static const LabelSizes laps{{{180, 320, 150}, {85, 182, 80}, {63, 135, 60}, {42, 91, 40}}};
    static const LabelSizes times{{{60, 320, 52}, {35, 182, 30}, {26, 135, 22}, {17, 91, 15}}};
    static const LabelSizes status{{{150, 320, 46}, {55, 182, 25}, {41, 135, 19}, {27, 91, 12}}};
    static const LabelSizes speed{{{60, 320, 46}, {35, 182, 25}, {26, 135, 19}, {17, 91, 12}}};
    static const LabelSizes fuel{{{60, 320, 40}, {35, 180, 20}, {26, 135, 15}, {17, 90, 10}}};
    static const LabelSizes captions{{{40, 320, 25}, {30, 182, 15}, {22, 135, 11}, {15, 91, 7}}};
    static const Extents combos{{{40, 290, 25}, {25, 150, 12}, {19, 102, 9}, {13, 59, 7}}};
    static const Extents bar{{{50, 320, 25}, {30, 180, 14}, {22, 135, 10}, {15, 90, 7}}};

    const int size = displaySize();
    apply(m_numberLabel, of(number, size));
    apply(m_positionLabel, of(number, size));
    apply(m_lapsLabel, of(laps, size));
    for (CRichLabel* label : {m_lastLapLabel, m_bestLapLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label})
        apply(label, of(times, size));
    apply(m_statusLabel, of(status, size));
    apply(m_speedLabel, of(speed, size));
    apply(m_fuelCaption, of(fuel, size));
    apply(m_driverCaption, of(captions, size));
    apply(m_carCaption, of(captions, size));

    // Display size 3 reads entry 2: a minimum height of 19, a minimum width of 102 and 9 points.
    // The subscript is not checked, so displaySize() has to stay within 1 to 4.
    const Extent& combo = combos[std::size_t(size - 1)];
    for (CRichComboBox* box : {m_driverCombo, m_carCombo}) {
        box->setMinimumHeight(combo.height);
        // A minimum, not a maximum, because the boxes have to follow the stretched last column.
        box->setMinimumWidth(combo.width);
        box->setPointSize(combo.points);
    }
    const Extent& fuelBar = bar[std::size_t(size - 1)];
    m_fuelBar->vSetHeight(fuelBar.height);
    m_fuelBar->vSetSize(fuelBar.points);
    m_fuelBar->setMinimumWidth(fuelBar.width);
}

// The second figure of each entry is the same as for that label in applyTrackSizes(), or differs
// by at most two, as with 180 and 182 for the laps. Header and lanes are separate grids, so
// nothing else ties their columns together. The third figures are 40, 25, 18 and 12 in every table
// here, whatever the label.
void CTrackDisplayTableRow::applyTitleSizes()
{
    static const LabelSizes slot{{{60, 224, 40}, {35, 126, 25}, {26, 91, 18}, {17, 63, 12}}};
    static const LabelSizes laps{{{180, 320, 40}, {85, 180, 25}, {63, 135, 18}, {42, 90, 12}}};
    static const LabelSizes times{{{60, 320, 40}, {35, 180, 25}, {26, 135, 18}, {17, 90, 12}}};
    static const LabelSizes status{{{150, 320, 40}, {55, 180, 25}, {41, 135, 18}, {27, 90, 12}}};
    static const LabelSizes captions{{{40, 320, 40}, {30, 180, 25}, {22, 135, 18}, {15, 90, 12}}};

    const int size = displaySize();
    apply(m_numberLabel, of(slot, size));
    apply(m_positionLabel, of(slot, size));
    apply(m_lapsLabel, of(laps, size));
    // Repeated from createTitleWidgets() because sizes can be applied again later, without the
    // widgets being created anew.
    m_lapsLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (CRichLabel* label : {m_lastLapLabel, m_bestLapLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label, m_speedLabel, m_fuelCaption})
        apply(label, of(times, size));
    apply(m_statusLabel, of(status, size));
    apply(m_driverCaption, of(captions, size));
    apply(m_carCaption, of(captions, size));
}
