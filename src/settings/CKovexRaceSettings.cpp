/*
 * Lays out five tabs and a column of buttons as a dialog and moves race settings between the tabs
 * and a record. Whatever shows a record goes through copyRaceSettingsToUi(), and whatever reads
 * the widgets goes through copyUiToRaceSettings(). Defaults and imported files are loaded into
 * temporary records and only shown; storeSettings() is the step that writes into the caller's
 * record. That record is held as a plain pointer, which must be valid whenever the tabs are
 * filled, because its raceway is read each time.
 */
#include "settings/CKovexRaceSettings.h"

#include "model/CRaceSettings.h"
#include "model/IniVariantCheck.h"
#include "platform/dialogs/CDialogs.h"
#include "platform/dialogs/ScreenFit.h"
#include "settings/CRaceDataCaptureTab.h"
#include "settings/CRaceFuelTab.h"
#include "settings/CRaceSignalsTab.h"
#include "settings/CRaceStartEndTab.h"
#include "settings/CRaceTrainingTab.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// The record is dereferenced at the end of the constructor to fill the tabs, so settings must not
// be null.
CKovexRaceSettings::CKovexRaceSettings(CRaceSettings* settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_tabs(new QTabWidget(this)),
      m_okButton(new QPushButton(tr("&Ok"), this)),
      m_cancelButton(new QPushButton(tr("&Abbrechen"), this)),
      m_defaultsButton(new QPushButton(tr("&Standard laden"), this)),
      m_exportButton(new QPushButton(tr("&Exportiern"), this)),
      m_importButton(new QPushButton(tr("&Importieren"), this)),
      m_storeAsDefaults(
          new QCheckBox(tr("Diese Einstellungen als Standardeinstellungen speichern"), this)),
      m_startEndTab(new CRaceStartEndTab(this)), m_trainingTab(new CRaceTrainingTab(this)),
      m_fuelTab(new CRaceFuelTab(this)), m_signalsTab(new CRaceSignalsTab(this)),
      m_dataCaptureTab(new CRaceDataCaptureTab(this))
{
    setWindowTitle(tr("Renneinstellungen"));
    m_storeAsDefaults->setObjectName("storeAsDefaults");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_importButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_defaultsButton);
    buttons->addStretch(1);

    // The fuel tab is taller than a small screen: the tabs scroll, the buttons stay in view.
    auto* row = new QHBoxLayout;
    row->addWidget(ScreenFit::scrollArea(m_tabs, this));
    row->addSpacing(20);
    row->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_storeAsDefaults);

    m_tabs->addTab(m_startEndTab, tr("Start/Ende"));
    m_tabs->addTab(m_trainingTab, tr("Training/Qualifying"));
    m_tabs->addTab(m_fuelTab, tr("Tankfunktion"));
    m_tabs->addTab(m_signalsTab, tr("Signalsteuerung"));
    m_tabs->addTab(m_dataCaptureTab, tr("Datenerfassung"));

    connect(m_okButton, &QPushButton::clicked, this, &CKovexRaceSettings::storeSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_defaultsButton, &QPushButton::clicked, this, &CKovexRaceSettings::setDefaultSettings);
    connect(m_exportButton, &QPushButton::clicked, this, &CKovexRaceSettings::exportSettings);
    connect(m_importButton, &QPushButton::clicked, this, &CKovexRaceSettings::importSettings);

    copyRaceSettingsToUi(*m_settings);
}

int CKovexRaceSettings::execDialog()
{
    // Edits dropped by an earlier cancel are still in the widgets; filling again replaces them
    // with the record's values.
    copyRaceSettingsToUi(*m_settings);
    return exec();
}

CRaceSettings CKovexRaceSettings::raceSettings() const
{
    // Gives a copy of the record, so edits in the tabs show up here only after storeSettings().
    return *m_settings;
}

void CKovexRaceSettings::setRaceSettings(CRaceSettings* settings)
{
    // From here on OK writes into the new record; edits still open in the tabs are overwritten by
    // the fill, not stored in the old record.
    m_settings = settings;
    copyRaceSettingsToUi(*m_settings);
}

void CKovexRaceSettings::copyRaceSettingsToUi(const CRaceSettings& settings)
{
    // Which choices the hardware allows is judged on the edited record's raceway: defaults and
    // files carry none of their own.
    const CRaceway raceway = m_settings->raceway();
    m_startEndTab->fill(settings);
    m_signalsTab->fill(settings);
    m_trainingTab->fill(settings, raceway.isCarreraCu());
    m_fuelTab->fill(settings.fuelSettings(), raceway.pwrOffFeatureAvailable());
    m_dataCaptureTab->fill(settings);
    m_signalsTab->enableForRaceway(raceway);
    // Each fill clears the box, also after loading defaults or importing, so it must be ticked
    // after those steps to take effect.
    m_storeAsDefaults->setChecked(false);
}

void CKovexRaceSettings::copyUiToRaceSettings(CRaceSettings& settings) const
{
    m_startEndTab->copyBack(settings);
    m_signalsTab->copyBack(settings);
    m_trainingTab->copyBack(settings);
    // The fuel tab hands over a complete CFuelSettings, which replaces the record's fuel part as a
    // whole; the other tabs write into the record themselves.
    settings.setFuelSettings(m_fuelTab->fuelSettings());
    m_dataCaptureTab->copyBack(settings);
}

void CKovexRaceSettings::storeSettings()
{
    // The record is updated before the attempt to save, so the race gets the new settings even
    // when the defaults can't be written.
    copyUiToRaceSettings(*m_settings);
    // The && keeps saveToRegistry() from running unless the box is ticked; a failure only warns,
    // and the dialog still ends as accepted.
    if (m_storeAsDefaults->isChecked() && !m_settings->saveToRegistry())
        CDialogs::instance().warning(
            this, windowTitle(),
            tr("Die Standardeinstellungen konnten nicht gespeichert werden. Die Einstellungen "
               "gelten nur für dieses Rennen."));
    accept();
}

void CKovexRaceSettings::setDefaultSettings()
{
    CRaceSettings defaults;
    defaults.loadFromRegistry();
    copyRaceSettingsToUi(defaults);
}

void CKovexRaceSettings::exportSettings()
{
    const QString caption = tr("Renneinstellungen exportieren ...");
    const QString fileName = CDialogs::instance().saveFileName(this, caption, QString(),
                                                               tr("Renneinstellungen (*.rsf)"));
    if (fileName.isEmpty())
        return;
    // Only what the dialog shows goes into the file, never the drivers and cars of this race.
    CRaceSettings exported;
    // Takes the values from the widgets, so edits not yet confirmed with OK are exported as well.
    copyUiToRaceSettings(exported);
    if (!exported.saveToFile(fileName))
        CDialogs::instance().warning(
            this, caption, tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(fileName));
}

void CKovexRaceSettings::importSettings()
{
    const QString fileName = CDialogs::instance().openFileName(
        this, tr("Renneinstellungen importieren ..."), QString(), tr("Renneinstellungen (*.rsf)"));
    if (fileName.isEmpty())
        return;
    CRaceSettings imported;
    QString error;
    QStringList unreadable;
    // A file from elsewhere that cannot be read as race settings changes nothing shown.
    if (!imported.loadFromFile(fileName, &error, &unreadable)) {
        CDialogs::instance().warning(this, tr("Renneinstellungen importieren ..."), error);
        return;
    }
    copyRaceSettingsToUi(imported);
    // The import went through, with defaults in place of the listed keys. The two-string arg()
    // fills both places in one pass, so a "%2" inside the file name isn't mistaken for a marker.
    if (!unreadable.isEmpty())
        CDialogs::instance().warning(
            this, tr("Renneinstellungen importieren ..."),
            tr("Einige Werte der Datei %1 sind nicht lesbar, für sie gelten die Standardwerte: %2")
                .arg(QDir::toNativeSeparators(fileName), IniVariantCheck::namedKeys(unreadable)));
}
