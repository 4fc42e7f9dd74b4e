/*
 * Edits the sound file of each race event and the options for spoken announcements. The seven
 * sounds are handled by index: soundRows, the chooser slots, m_paths, and the lists in fill() and
 * store() all use the same order, and a change to one must be made in all. fill() loads a record
 * into the widgets and store() writes them back. Two slots keep the announcement options enabled
 * or disabled to match the voice output and lap time boxes.
 */
#include "settings/CSettingsSoundTab.h"

#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "settings/WholeText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Limits what can be typed into a path field, and is passed along whenever a path is put there by
// fill() or by a chooser.
constexpr int pathLength = 255;

// Holds untranslated source texts; they go through tr() when they are used.
struct SoundRow
{
    const char* label;
    const char* chooserTitle;
};

// The index is the sound number given to selectSound(), from 0 for the best lap to 6 for the race
// end. QT_TRANSLATE_NOOP only marks the texts for translation, as the table is set up before a
// translator can be installed.
const SoundRow soundRows[CSettingsSoundTab::numberOfSounds] = {
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Neue Bestzeit:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für neue Beste Runde wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Drive Through:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für Drive Through wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Tank auf reserve:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für Tank auf reserve wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Tank leer:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für Tank leer wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Rotes Ampellicht:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für rotes Ampellicht wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Grünes Ampellicht:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für grünes Ampellicht wählen")},
    {QT_TRANSLATE_NOOP("CSettingsSoundTab", "Rennende:"),
     QT_TRANSLATE_NOOP("CSettingsSoundTab", "Sound für Rennende wählen")},
};

} // namespace

CSettingsSoundTab::CSettingsSoundTab(QWidget* parent)
    : QWidget(parent), m_voiceOutput(new QCheckBox(tr("Sprachausgabe nutzen"), this)),
      m_voiceLaps(new QCheckBox(tr("Rundenanzahl ansagen"), this)),
      m_voiceLapTime(new QCheckBox(tr("Rundenzeit ansagen"), this)),
      m_voiceBestLapOnly(new QCheckBox(tr("Nur neue Bestzeiten ansagen"), this)),
      m_voiceSectorTimes(new QCheckBox(tr("Sektorenzeit ansagen"), this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);
    using Chooser = void (CSettingsSoundTab::*)();
    // Must follow the order of soundRows: entry n is connected to the browse button of row n, and
    // a swapped pair would put the chosen file into the wrong field.
    const Chooser choosers[numberOfSounds] = {
        &CSettingsSoundTab::vSelectNewBestLapSound,  &CSettingsSoundTab::vSelectDriveThroughSound,
        &CSettingsSoundTab::vSelectFuelReserveSound, &CSettingsSoundTab::vSelectFuelEmptySound,
        &CSettingsSoundTab::vSelectRedLightSound,    &CSettingsSoundTab::vSelectGreenLightSound,
        &CSettingsSoundTab::vSelectRaceEndSound};
    for (int row = 0; row < numberOfSounds; ++row) {
        layout->addWidget(new QLabel(tr(soundRows[row].label), this), row, 0);
        m_paths[row] = new QLineEdit(this);
        m_paths[row]->setMaxLength(pathLength);
        m_paths[row]->setMaximumWidth(450);
        layout->addWidget(m_paths[row], row, 1);
        auto* browse = new QPushButton(tr("Browse"), this);
        layout->addWidget(browse, row, 2);
        connect(browse, &QPushButton::clicked, this, choosers[row]);
    }
    // The sounds occupy grid rows 0 to 6, so the check boxes start at 7. These fixed row numbers
    // have to move if numberOfSounds grows.
    layout->addWidget(m_voiceOutput, 7, 1);
    layout->addWidget(m_voiceLaps, 8, 1);
    layout->addWidget(m_voiceLapTime, 9, 1);
    // Created without a parent; addLayout() below hands it to the grid, which then owns it.
    auto* indented = new QHBoxLayout;
    indented->addSpacing(10);
    indented->addWidget(m_voiceBestLapOnly);
    layout->addLayout(indented, 10, 1);
    layout->addWidget(m_voiceSectorTimes, 11, 1);
    layout->setRowStretch(12, 1);

    connect(m_voiceOutput, &QCheckBox::stateChanged, this, &CSettingsSoundTab::vSoundUpdateStates);
    connect(m_voiceLapTime, &QCheckBox::stateChanged, this,
            &CSettingsSoundTab::vSoundLapTimeUpdateStates);
}

void CSettingsSoundTab::fill(const CSettingsData& settings)
{
    // Same order as soundRows, since the index picks the field in m_paths.
    const QString paths[numberOfSounds] = {
        settings.newBestLapSound(), settings.driveThroughSound(), settings.fuelReserveSound(),
        settings.fuelEmptySound(),  settings.redLightSound(),     settings.greenLightSound(),
        settings.raceEndSound()};
    for (int row = 0; row < numberOfSounds; ++row)
        showWholeText(m_paths[row], paths[row], pathLength);

    // stateChanged is emitted only when the state really changes, so the branches below set the
    // enabled states directly and do not rely on the slot having run.
    m_voiceOutput->setChecked(settings.soundEnhanced());
    if (settings.soundEnhanced())
        enableVoiceOutputOptions();
    else
        vSoundUpdateStates(Qt::Unchecked);
    m_voiceLaps->setChecked(settings.soundVoiceOutputLaps());
    m_voiceLapTime->setChecked(settings.soundVoiceOutputLapTime());
    // Has to come after the options were enabled or disabled above, because the slot looks at
    // whether the lap time box is enabled. With voice output on and lap times off, all four
    // options are first enabled and the best lap box is then disabled here.
    vSoundLapTimeUpdateStates(settings.soundVoiceOutputLapTime() ? Qt::Checked : Qt::Unchecked);
    m_voiceBestLapOnly->setChecked(settings.soundVoiceOutputBestLapTime());
    m_voiceSectorTimes->setChecked(settings.soundVoiceOutputSectorTimes());
}

void CSettingsSoundTab::store(CSettingsData& settings) const
{
    settings.setNewBestLapSound(m_paths[0]->text());
    settings.setDriveThroughSound(m_paths[1]->text());
    settings.setFuelReserveSound(m_paths[2]->text());
    settings.setFuelEmptySound(m_paths[3]->text());
    settings.setRedLightSound(m_paths[4]->text());
    settings.setGreenLightSound(m_paths[5]->text());
    settings.setRaceEndSound(m_paths[6]->text());
    // The check marks are stored whether or not their boxes are enabled, so switching voice output
    // off does not lose the choices below it.
    settings.setSoundEnhanced(m_voiceOutput->isChecked());
    settings.setSoundVoiceOutputLaps(m_voiceLaps->isChecked());
    settings.setSoundVoiceOutputLapTime(m_voiceLapTime->isChecked());
    settings.setSoundVoiceOutputBestLapTime(m_voiceBestLapOnly->isChecked());
    settings.setSoundVoiceOutputSectorTimes(m_voiceSectorTimes->isChecked());
}

void CSettingsSoundTab::vSoundUpdateStates(int state)
{
    if (state == Qt::Checked) {
        enableVoiceOutputOptions();
        return;
    }
    // Disables the boxes without clearing them; their marks are back in use when voice output is
    // switched on again.
    for (QCheckBox* box : {m_voiceLaps, m_voiceLapTime, m_voiceBestLapOnly, m_voiceSectorTimes})
        box->setEnabled(false);
}

void CSettingsSoundTab::vSoundLapTimeUpdateStates(int state)
{
    // Unchecking lap times disables the best lap option in any case. Checking them enables it only
    // if the lap time box is itself enabled; otherwise filling in a record with voice output off
    // would leave this one option usable.
    if (state != Qt::Checked)
        m_voiceBestLapOnly->setEnabled(false);
    else if (m_voiceLapTime->isEnabled())
        m_voiceBestLapOnly->setEnabled(true);
}

void CSettingsSoundTab::enableVoiceOutputOptions()
{
    for (QCheckBox* box : {m_voiceLaps, m_voiceLapTime, m_voiceBestLapOnly, m_voiceSectorTimes})
        box->setEnabled(true);
}

// The sound is an index into soundRows and m_paths and is not checked, so it must be from 0 to
// numberOfSounds - 1.
void CSettingsSoundTab::selectSound(int sound)
{
    const QString file = CDialogs::instance().openFileName(
        window(), tr(soundRows[sound].chooserTitle), QString(), QStringLiteral("Sounds (*.wav)"));
    // An empty result leaves the path in the field as it was.
    if (!file.isEmpty())
        showWholeText(m_paths[sound], file, pathLength);
}
