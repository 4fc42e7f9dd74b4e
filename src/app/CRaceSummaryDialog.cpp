/*
 * Shows one CTrackSummary panel per race member in a scrollable grid. The constructor creates a
 * fixed set of hidden panels; showRace fills them through setRace, sizes the dialog and runs it
 * modally. The CSV button only emits a signal, so storing is left to the connected receiver and
 * the dialog stays open.
 */
#include "app/CRaceSummaryDialog.h"

#include "app/CTrackSummary.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "platform/dialogs/ScreenFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CRaceSummaryDialog::CRaceSummaryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Ergebnisübersicht"));
    m_mainLayout = new QVBoxLayout(this);
    // Eight lanes with three sectors are wider and taller than a small screen: the panels
    // scroll, the buttons stay in view.
    auto* panels = new QWidget;
    m_panelGrid = new QGridLayout(panels);
    m_panelGrid->setContentsMargins(0, 0, 0, 0);
    m_panelArea = new QScrollArea(this);
    m_panelArea->setFrameShape(QFrame::NoFrame);
    m_panelArea->setWidgetResizable(true);
    // The scroll area takes ownership of the widget, which was made without a parent. The widget's
    // layout has to exist before this call.
    m_panelArea->setWidget(panels);
    for (int i = 0; i < maxPanels; ++i) {
        auto* panel = new CTrackSummary(panels);
        panel->hide();
        // Four panels to a row: panel 5 goes to row 1, column 1.
        m_panelGrid->addWidget(panel, i / 4, i % 4);
        m_panels[static_cast<size_t>(i)] = panel;
    }
    m_csvButton = new QPushButton(tr("Als &CSV-Datei speichern"), this);
    m_closeButton = new QPushButton(tr("&Schliessen"), this);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addWidget(m_csvButton);
    m_buttonRow->addStretch(2);
    m_buttonRow->addWidget(m_closeButton);
    m_mainLayout->addWidget(m_panelArea, 1);
    m_mainLayout->addLayout(m_buttonRow);

    connect(m_csvButton, &QPushButton::clicked, this, &CRaceSummaryDialog::triggerCSVStorage);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

CRaceSummaryDialog::~CRaceSummaryDialog() = default;

// Measures the inner widget because a scroll area limits its own size hint and would open too
// small for many panels.
QSize CRaceSummaryDialog::sizeHint() const
{
    // All panels where the screen has room; else as much as it has.
    const QSize panels = m_panelArea->widget()->sizeHint();
    const QMargins margins = m_mainLayout->contentsMargins();
    const QSize whole(panels.width() + margins.left() + margins.right(),
                      panels.height() + m_mainLayout->spacing() + m_buttonRow->sizeHint().height() +
                          margins.top() + margins.bottom());
    return whole.boundedTo(ScreenFit::room(this));
}

CTrackSummary* CRaceSummaryDialog::panel(int i) const
{
    if (i < 0 || i >= maxPanels)
        return nullptr;
    return m_panels[static_cast<size_t>(i)];
}

// Without a race or members the dialog does not open and 0 is returned, the same value as
// QDialog::Rejected. setRace has hidden the old panels by then.
int CRaceSummaryDialog::showRace(CRace* race)
{
    setRace(race);
    if (!race || race->numberOfRaceMembers() == 0)
        return 0;
    // Has to follow setRace, as the hint depends on which panels are visible.
    resize(sizeHint());
    return exec();
}

// Member i goes to panel i as track i + 1; members beyond maxPanels are not shown. A null race
// hides all panels.
void CRaceSummaryDialog::setRace(CRace* race)
{
    const int members = race ? race->numberOfRaceMembers() : 0;
    const int sectors = race ? race->raceSettings().raceway().numberOfSectors() : 1;
    for (int i = 0; i < maxPanels; ++i) {
        CTrackSummary* panel = m_panels[static_cast<size_t>(i)];
        if (i >= members) {
            panel->hide();
            continue;
        }
        panel->setNumberOfSectors(sectors);
        panel->setTrackNumber(i + 1);
        panel->setRaceMember(race->raceMember(i));
        panel->show();
    }
    // The panels keep their width and scroll sideways on a narrow screen, rather than cutting
    // names and times.
    QWidget* panels = m_panelArea->widget();
    // Drops the minimum left by an earlier race before taking the width of the panels now shown.
    panels->setMinimumWidth(0);
    panels->setMinimumWidth(panels->sizeHint().width());
}

void CRaceSummaryDialog::triggerCSVStorage()
{
    emit storeToCSVTriggered();
}
