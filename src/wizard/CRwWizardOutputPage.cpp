/*
 * Gives every registered row the address of the interface pointer and, when a derived page calls
 * for it, writes the rows' pin choices to the interface object.
 */
#include "wizard/CRwWizardOutputPage.h"

#include "io/CRacewayIo.h"
#include "wizard/CPortOutputWidget.h"

CRwWizardOutputPage::CRwWizardOutputPage(CRacewayWizard* wizard) : CRacewayWizardPage(wizard) {}

void CRwWizardOutputPage::setRacewayIo(CRacewayIo** io)
{
    CRacewayWizardPage::setRacewayIo(io);
    for (CPortOutputWidget* widget : m_outputs)
        widget->setupForIo(io);
}

void CRwWizardOutputPage::storeAssignments() const
{
    CRacewayIo* io = racewayIo();
    if (!io)
        return;
    // Rows reporting no change are skipped, leaving their mapping untouched.
    for (const CPortOutputWidget* widget : m_outputs)
        if (!widget->isUnchanged())
            io->setOutputMapping(widget->outputIndex(), widget->mask(), widget->isInverted());
}
