/*
 * Supplies the track's sensor index, the wizard step and the German texts for the sensor that
 * starts sector two, while the base class does the rest.
 */
#include "wizard/CRwWizardSector2SensorPage.h"

#include "io/CRacewayIo.h"

#include <QVBoxLayout>

// The title is passed in as an argument because a virtual call made from the base constructor
// would not reach this class's overrides. The track counts from 0, so track 0 is titled "Spur 1".
CRwWizardSector2SensorPage::CRwWizardSector2SensorPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::Sector2,
                          CRacewayIo::sector2SensorIndex(track),
                          tr("<b>Sektor zwei Beginnsensor Spur %1</b>").arg(track + 1))
{
    // Runs after the base constructor, so the spare height goes below whatever that has already
    // put in the layout.
    pageLayout()->addStretch(1);
}

QString CRwWizardSector2SensorPage::learnDescription() const
{
    return tr("Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des zweiten Sektors für "
              "die Spur %1 erkennen soll und drücken Sie die Schaltfläche \"Ermitteln\".")
        .arg(trackNumber());
}

QString CRwWizardSector2SensorPage::learnCaption() const
{
    return tr("Zustand \"Sektor 2 Beginnsensor Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardSector2SensorPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 für den Sektorsensor der "
              "den Beginn des zweiten Sektors für die Spur %1 detektiert.")
        .arg(trackNumber());
}

QString CRwWizardSector2SensorPage::pinCaption() const
{
    return tr("Pin für Sektor 2 Beginnsensor Spur %1:").arg(trackNumber());
}
