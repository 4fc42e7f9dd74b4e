/*
 * Tells the operator that the entries are complete and that Finish saves the raceway; it has no
 * input and no logic of its own.
 */
#include "wizard/CRwWizardFinishPage.h"

#include <QVBoxLayout>

CRwWizardFinishPage::CRwWizardFinishPage(CRacewayWizard* wizard) : CRacewayWizardPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(layout, tr("<b>Fertigstellen</b>"),
              tr("Sie haben nun alle erforderlichen Daten zum erstellen einer neuen Rennstrecke "
                 "eingegeben. Drücken Sie jetzt \"Fertigstellen\" um die Rennstrecke mit den von "
                 "Ihnen gemachten Einstellungen zu speichern."));
    layout->addStretch(1);
}
