/*
 * The counterpart for the start of sector three: it hands the base class its own step, sensor
 * index and title, and answers its text queries through four overrides.
 */
#include "wizard/CRwWizardSector3SensorPage.h"

#include "io/CRacewayIo.h"

#include <QVBoxLayout>

// Step and sensor index must name the same sector. The title adds 1 to the track, so track 2 reads
// "Spur 3".
CRwWizardSector3SensorPage::CRwWizardSector3SensorPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::Sector3,
                          CRacewayIo::sector3SensorIndex(track),
                          tr("<b>Sektor drei Beginnsensor Spur %1</b>").arg(track + 1))
{
    pageLayout()->addStretch(1);
}

QString CRwWizardSector3SensorPage::learnDescription() const
{
    // The number is filled in after tr(), so the lookup uses the fixed text with %1 and one
    // translation serves all tracks.
    return tr("Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des dritten Sektors für "
              "die Spur %1 erkennen soll und drücken Sie die Schaltfläche \"Ermitteln\".")
        .arg(trackNumber());
}

QString CRwWizardSector3SensorPage::learnCaption() const
{
    return tr("Zustand \"Sektor 3 Beginnsensor Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardSector3SensorPage::pinDescription() const
{
    // This wording is for picking an input pin on an AT2560, whereas learnDescription asks the
    // user to trigger the sensor.
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 für den Sektorsensor der "
              "den Beginn des dritten Sektors für die Spur %1 detektiert.")
        .arg(trackNumber());
}

QString CRwWizardSector3SensorPage::pinCaption() const
{
    return tr("Pin für Sektor 3 Beginnsensor Spur %1:").arg(trackNumber());
}
