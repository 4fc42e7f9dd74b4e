/*
 * Offers a single row for the output that is active while no race runs. Next stores the chosen pin
 * through the base class and continues from the PowerOff step.
 */
#include "wizard/CRwWizardRaceEndOutputPage.h"

#include "wizard/CPortOutputWidget.h"
#include "wizard/CRacewayWizard.h"

#include <QGridLayout>
#include <QLabel>

CRwWizardRaceEndOutputPage::CRwWizardRaceEndOutputPage(CRacewayWizard* wizard)
    : CRwWizardOutputPage(wizard)
{
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr("<b>Portpin für \"Signal bei Rennende\" angeben</b>"));
    auto* description =
        new QLabel(tr("Bitte wählen Sie den Anschluß über den das Ende eines Rennens signalisiert "
                      "werden soll. Der Anschluss ist immer aktiv wenn kein Rennen läuft."));
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(description, 1, 0, 1, 2);
    auto* output = new CPortOutputWidget(tr("Signal(e) bei Rennende:"), this);
    // Set only here, since this page's resetPage does nothing.
    output->setOutputIndex(16);
    grid->addWidget(output, 2, 0);
    grid->setRowStretch(3, 1);
    // Registering the row is what lets the base class pass it the interface pointer and store its
    // choice; being in the grid is not enough.
    addOutputWidget(output);
}

WizardPage* CRwWizardRaceEndOutputPage::nextPage()
{
    storeAssignments();
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::PowerOff, racewayIoHandle());
}
