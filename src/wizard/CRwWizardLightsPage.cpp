/*
 * Builds a row for each red light and a last one for the green light, and puts their default
 * outputs back on reset. The rows are registered with the base class in that order, and the reset
 * finds them again by position. On Next the choices are written to the interface object before the
 * wizard is asked for a page, starting at the Tracks step.
 */
#include "wizard/CRwWizardLightsPage.h"

#include "io/CRacewayIo.h"
#include "wizard/CPortOutputWidget.h"
#include "wizard/CRacewayWizard.h"

#include <QVBoxLayout>

CRwWizardLightsPage::CRwWizardLightsPage(CRacewayWizard* wizard) : CRwWizardOutputPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(
        layout, tr("<b>Portpins für \"Externe Startampel\" angeben</b>"),
        tr("<p>Bitte wählen Sie die jeweiligen Ausgänge um die Rotlichter und das Grünlicht "
           "anzusteuern. Die Rotlichter werden der Reihenfolge nach angesteuert, also Rotlicht 1 "
           "zuerst, dann Rotlicht 2 usw.</p><p>Bei weniger als 5 Rotlichtern an der externen "
           "Startampel müssen die vorderen Rotlichter auf \"---\" gestellt werden. Also z.B. falls "
           "die externe Startampel nur 4 Rotlichter besitzt, muß hier für Rotlicht 1 \"---\" "
           "gewählt werden.<br>Falls kein Grünlicht vorhanden ist, muß dieser ausgang ebenfalls "
           "auf \"---\" konfiguriert werden.</p>"));
    for (int light = 0; light < redLightCount; ++light) {
        // Labels count from 1 and the index from 0: light 0 is shown as "Rotlicht 1" and light 4
        // as "Rotlicht 5".
        auto* output =
            new CPortOutputWidget(tr("Rotlicht ") + QString::number(light + 1) + tr(":"), this);
        output->setOutputIndex(CRacewayIo::startLightOutputIndex(light));
        layout->addWidget(output);
        addOutputWidget(output);
    }
    auto* green = new CPortOutputWidget(tr("Grünlicht:"), this);
    green->setOutputIndex(greenLightOutput);
    layout->addWidget(green);
    addOutputWidget(green);
    layout->addStretch(1);
}

void CRwWizardLightsPage::resetPage()
{
    const QList<CPortOutputWidget*> outputs = outputWidgets();
    // Positions 0 to 4 are the red rows and position 5 (redLightCount) is the green one, so this
    // relies on the constructor's order of addOutputWidget calls.
    for (int light = 0; light < redLightCount; ++light)
        outputs.at(light)->setOutputIndex(CRacewayIo::startLightOutputIndex(light));
    outputs.at(redLightCount)->setOutputIndex(greenLightOutput);
}

WizardPage* CRwWizardLightsPage::nextPage()
{
    storeAssignments(); // red lights first, then green
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::Tracks, racewayIoHandle());
}
