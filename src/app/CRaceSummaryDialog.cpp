#include "app/CRaceSummaryDialog.h"

#include "app/CTrackSummary.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CRaceSummaryDialog::CRaceSummaryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Ergebnisübersicht"));
    m_mainLayout = new QVBoxLayout(this);
    m_panelGrid = new QGridLayout;
    for (int i = 0; i < maxPanels; ++i) {
        auto* panel = new CTrackSummary(this);
        panel->hide();
        m_panelGrid->addWidget(panel, i / 4, i % 4);
        m_panels[static_cast<size_t>(i)] = panel;
    }
    m_csvButton = new QPushButton(tr("Als &CSV-Datei speichern"), this);
    m_closeButton = new QPushButton(tr("&Schliessen"), this);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addWidget(m_csvButton);
    m_buttonRow->addStretch(2);
    m_buttonRow->addWidget(m_closeButton);
    m_mainLayout->addLayout(m_panelGrid);
    m_mainLayout->addLayout(m_buttonRow);

    connect(m_csvButton, &QPushButton::clicked, this, &CRaceSummaryDialog::triggerCSVStorage);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

CRaceSummaryDialog::~CRaceSummaryDialog() = default;

QSize CRaceSummaryDialog::sizeHint() const
{
    return m_mainLayout->sizeHint();
}

CTrackSummary* CRaceSummaryDialog::panel(int i) const
{
    if (i < 0 || i >= maxPanels)
        return nullptr;
    return m_panels[static_cast<size_t>(i)];
}

int CRaceSummaryDialog::showRace(CRace* race)
{
    setRace(race);
    if (!race || race->numberOfRaceMembers() == 0)
        return 0;
    return exec();
}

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
}

void CRaceSummaryDialog::triggerCSVStorage()
{
    emit storeToCSVTriggered();
}
