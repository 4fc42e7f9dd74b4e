/*
 * Adds a length field to the sensor page of a track and supplies its German texts. The base class
 * learns the input and chooses between the learn and pin texts; this class hands it the lap step
 * and the track's sensor index, and keeps the length only as text in the field.
 */
#include "wizard/CRwWizardSlotPage.h"

#include "io/CRacewayIo.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRwWizardSlotPage::CRwWizardSlotPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::Lap,
                          CRacewayIo::trackSensorIndex(track),
                          tr("<b>Einstellungen Spur %1</b>").arg(track + 1))
{
    m_length = new QLineEdit(this);
    m_length->setMaxLength(5);
    m_length->setMaximumWidth(50);
    m_length->setValidator(new QIntValidator(0, 10000, m_length));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Spurlänge in cm:")));
    row->addWidget(m_length);
    row->addWidget(new QLabel(tr("cm")));
    row->addStretch(1);
    // pageLayout already holds the title, description and status widget, so the length row comes
    // below them.
    pageLayout()->addLayout(row);
    pageLayout()->addStretch(1);
}

// An empty field gives 0, the same as no length given.
int CRwWizardSlotPage::trackLength() const
{
    return m_length->text().toInt();
}

void CRwWizardSlotPage::setTrackLength(int centimetres)
{
    m_length->setText(QString::number(centimetres));
}

// The wizard calls this when Next enters the page and when Back leaves it, so a new raceway starts
// at 0 each time while an edited one keeps its length.
void CRwWizardSlotPage::resetPage()
{
    CRwWizardSensorPage::resetPage();
    if (!wizard()->isEditing())
        m_length->setText(QStringLiteral("0"));
}

QString CRwWizardSlotPage::learnDescription() const
{
    return tr("Bitte aktivieren Sie jetzt die Impulsfahrbahn für die Spur %1 und drücken Sie die "
              "Schaltfläche \"Ermitteln\". Geben Sie bitte auch die Spurlänge in cm an (0 = keine "
              "Längenangabe).")
        .arg(trackNumber());
}

QString CRwWizardSlotPage::learnCaption() const
{
    return tr("Zustand \"Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardSlotPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem der Sensor für "
              "Spur %1 angeschlossen ist. Geben Sie bitte auch die Spurlänge in cm an (0 = keine "
              "Längenangabe).")
        .arg(trackNumber());
}

QString CRwWizardSlotPage::pinCaption() const
{
    return tr("Pin für Spur %1:").arg(trackNumber());
}
