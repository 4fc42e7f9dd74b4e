/*
 * Builds a row for every possible track up front and shows only as many as the start page has
 * slots. The constructor hides them all, so resetPage has to run before any row can be seen. Next
 * stores the assignments and continues from the Lights step.
 */
#include "wizard/CRwWizardPowerOffFeaturePage.h"

#include "io/CRacewayIo.h"
#include "model/CRaceway.h"
#include "wizard/CPortOutputWidget.h"
#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardStartPage.h"

#include <QGridLayout>
#include <QLabel>

CRwWizardPowerOffFeaturePage::CRwWizardPowerOffFeaturePage(CRacewayWizard* wizard)
    : CRwWizardOutputPage(wizard)
{
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr("<b>Portpin für \"Bahnstromabschaltung\" angeben</b>"));
    auto* description = new QLabel(tr("Bitte wählen Sie für jede Spur den Anschluß über den die "
                                      "Bahnstromabschaltung gesteuert wird."));
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(description, 1, 0, 1, 2);
    for (int track = 0; track < CRaceway::maxTracks; ++track) {
        auto* output = new CPortOutputWidget(
            tr("Bahnstromabschaltung für Spur ") + QString::number(track + 1) + tr(":"), this);
        output->setOutputIndex(CRacewayIo::trackPowerOutputIndex(track));
        output->hide();
        grid->addWidget(output, 2 + track, 0);
        addOutputWidget(output);
    }
    // The rows start at grid row 2, so eight tracks fill rows 2 to 9 and row 10 takes the spare
    // height.
    grid->setRowStretch(10, 1);
}

void CRwWizardPowerOffFeaturePage::resetPage()
{
    const int slotCount = wizard()->startPage()->numberOfSlots();
    const QList<CPortOutputWidget*> outputs = outputWidgets();
    for (int track = 0; track < outputs.size(); ++track) {
        outputs.at(track)->setOutputIndex(CRacewayIo::trackPowerOutputIndex(track));
        // With 4 slots, tracks 0 to 3 are shown and the rest hidden. Hidden rows stay registered,
        // so storeAssignments goes over them too.
        outputs.at(track)->setVisible(track < slotCount);
    }
}

WizardPage* CRwWizardPowerOffFeaturePage::nextPage()
{
    storeAssignments();
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::Lights, racewayIoHandle());
}
