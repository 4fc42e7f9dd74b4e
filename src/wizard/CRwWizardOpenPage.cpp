/*
 * Shows the idle pattern, which the interface object keeps as input 0, and lets the user learn it
 * anew. The field is filled from the interface on reset and whenever the page is given an
 * interface pointer, and a successful scan overwrites it. Next goes on to the ChaosButton step
 * only once the wizard has confirmed the value.
 */
#include "wizard/CRwWizardOpenPage.h"

#include "io/CRacewayIo.h"
#include "wizard/CPortStatusWidget.h"
#include "wizard/CRacewayWizard.h"

#include <QVBoxLayout>

CRwWizardOpenPage::CRwWizardOpenPage(CRacewayWizard* wizard) : CRacewayWizardPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(layout, tr("<b>Zustand \"offen\" eingeben</b>"),
              tr("Bitte versetzen Sie die Impulsfahrbahn und alle anderen Sensoren (z.B. "
                 "Chaostaste falls vorhanden) in den Zustand \"offen\" und drücken Sie die "
                 "Schaltfläche \"Ermitteln\"."));
    m_status = new CPortStatusWidget(this);
    m_status->setText(tr("Zustand \"offen\":"));
    layout->addWidget(m_status);
    layout->addStretch(1);
    connect(m_status, &CPortStatusWidget::clicked, this, &CRwWizardOpenPage::vScanPort);
}

uint CRwWizardOpenPage::openState() const
{
    return m_status->value();
}

void CRwWizardOpenPage::setOpenState(uint state)
{
    m_status->setValue(state);
}

// The field shows what the interface holds, never a made-up value: an idle state that was not
// learned must not look learned.
void CRwWizardOpenPage::showStoredState()
{
    // Without an interface object the field keeps what it showed before.
    if (CRacewayIo* io = racewayIo())
        m_status->setValue(io->inputPattern(0));
}

void CRwWizardOpenPage::resetPage()
{
    showStoredState();
}

void CRwWizardOpenPage::setRacewayIo(CRacewayIo** io)
{
    // The base class must take the new pointer first, because showStoredState reads through
    // racewayIo().
    CRacewayWizardPage::setRacewayIo(io);
    showStoredState();
}

void CRwWizardOpenPage::vScanPort()
{
    uint value = 0;
    // A scan that fails leaves the shown value alone; the 0 set above never reaches the field.
    if (wizard()->learnInput(racewayIo(), 0, &value))
        m_status->setValue(value);
}

WizardPage* CRwWizardOpenPage::nextPage()
{
    // When the confirmation is refused, no page is returned and the featurePageFrom call is not
    // made.
    if (!wizard()->confirmLearnedInput(this))
        return nullptr;
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::ChaosButton, racewayIoHandle());
}
