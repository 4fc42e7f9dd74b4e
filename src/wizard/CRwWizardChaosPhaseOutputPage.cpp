/*
 * Lets the operator choose the pins that are switched during a chaos phase. The constructor
 * registers one output widget with the base class, and nextPage() stores the assignment before it
 * asks the wizard for the next feature.
 */
#include "wizard/CRwWizardChaosPhaseOutputPage.h"

#include "wizard/CPortOutputWidget.h"
#include "wizard/CRacewayWizard.h"

#include <QGridLayout>
#include <QLabel>

CRwWizardChaosPhaseOutputPage::CRwWizardChaosPhaseOutputPage(CRacewayWizard* wizard)
    : CRwWizardOutputPage(wizard)
{
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr("<b>Portpin für \"Signal während Chaosphase\" angeben</b>"));
    auto* description = new QLabel(tr("Bitte wählen Sie den Anschluß über den eine aktive "
                                      "Chaosphase signalisiert werden soll. "));
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(description, 1, 0, 1, 2);
    auto* output = new CPortOutputWidget(tr("Signal(e) während Chaosphase:"), this);
    // The index ties the widget to its output, so it is set before the widget is registered with
    // the base class.
    output->setOutputIndex(15);
    grid->addWidget(output, 2, 0);
    grid->setRowStretch(3, 1);
    addOutputWidget(output);
}

WizardPage* CRwWizardChaosPhaseOutputPage::nextPage()
{
    storeAssignments();
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::RaceEndOutput, racewayIoHandle());
}
