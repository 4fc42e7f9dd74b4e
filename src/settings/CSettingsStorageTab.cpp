/*
 * Edits how a race is saved: ask each time or use a fixed folder, and which time format to write.
 * The radio buttons carry the stored values as their button group ids, so fill() and store()
 * translate between record and buttons with hardly any mapping. store() does not check the
 * choices; problem() does that, and has to be asked separately before storing.
 * vStorageUpdateStates() makes the folder field and its button usable only in the fixed folder
 * mode.
 */
#include "settings/CSettingsStorageTab.h"

#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "settings/WholeText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int pathLength = 255;
}

CSettingsStorageTab::CSettingsStorageTab(QWidget* parent)
    : QWidget(parent), m_askEveryTime(new QRadioButton(
                           tr("beim speichern immer nach Dateiname und Zielordner fragen"), this)),
      m_alwaysFolder(new QRadioButton(tr("immer in folgenden Ordner speichern:"), this)),
      m_path(new QLineEdit(this)), m_browse(new QPushButton(tr("Browse"), this)),
      m_approach(new QButtonGroup(this)), m_timeFormat(new QButtonGroup(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);
    layout->addWidget(
        new QLabel(tr("Wählen Sie die standard Aktion beim speichern eines Rennens:"), this), 0, 0);
    layout->addWidget(m_askEveryTime, 1, 0);
    layout->addWidget(m_alwaysFolder, 2, 0);
    m_path->setMaxLength(pathLength);
    m_path->setMaximumWidth(450);
    layout->addWidget(m_path, 3, 0);
    layout->addWidget(m_browse, 3, 1);
    // The ids match the values written by store(): 0 for asking, 1 for the fixed folder.
    m_approach->addButton(m_askEveryTime, 0);
    m_approach->addButton(m_alwaysFolder, 1);

    auto* formats = new QGroupBox(tr("Zeitformat beim speichern"), this);
    auto* formatLayout = new QGridLayout(formats);
    formatLayout->setContentsMargins(11, 11, 11, 11);
    formatLayout->setSpacing(2);
    // The position of a text becomes the id of its button and the stored format value, so
    // reordering the texts would change what existing records mean.
    const QString formatTexts[] = {tr("Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)"),
                                   tr("Zeiten im Format s,zzz speichern (z.B. 8,531)"),
                                   tr("Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)")};
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(formatTexts[id], formats);
        formatLayout->addWidget(button, id, 0);
        m_timeFormat->addButton(button, id);
    }
    layout->addWidget(formats, 4, 0);
    layout->setRowStretch(5, 1);
    // The room to the right stays empty, so Browse keeps its own width.
    layout->setColumnStretch(2, 1);
    // One button of each group is checked from the start, so checkedId() in store() yields a real
    // id and not -1.
    m_askEveryTime->setChecked(true);
    m_timeFormat->button(0)->setChecked(true);

    connect(m_browse, &QPushButton::clicked, this, &CSettingsStorageTab::vSelectStorageDefaultPath);
    // Switching emits toggled from both buttons, so the slot runs twice. That does no harm, as it
    // just derives the states from the current choice.
    for (QRadioButton* button : {m_askEveryTime, m_alwaysFolder})
        connect(button, &QRadioButton::toggled, this, &CSettingsStorageTab::vStorageUpdateStates);
    vStorageUpdateStates();
}

// An approach other than 1 is shown as asking every time.
void CSettingsStorageTab::fill(const CSettingsData& settings)
{
    (settings.storageApproach() == 1 ? m_alwaysFolder : m_askEveryTime)->setChecked(true);
    vStorageUpdateStates();
    showWholeText(m_path, settings.storageDefaultPath(), pathLength);
    const int format = settings.storageCsvTimeFormat();
    // Any format other than 0 or 1 selects the last button: a stored 7 shows as format 2, and
    // store() then writes 2.
    m_timeFormat->button(format == 0 || format == 1 ? format : 2)->setChecked(true);
}

void CSettingsStorageTab::store(CSettingsData& settings) const
{
    settings.setStorageApproach(m_askEveryTime->isChecked() ? 0 : 1);
    // The folder is stored in both modes, so it is still there when the operator returns to the
    // fixed folder.
    settings.setStorageDefaultPath(m_path->text());
    const int format = m_timeFormat->checkedId();
    settings.setStorageCsvTimeFormat(format == 0 || format == 1 ? format : 2);
}

// Only the fixed folder mode can have a problem. The path is trimmed first, so one made of blanks
// counts as missing; whether the folder exists is not looked at.
QString CSettingsStorageTab::problem() const
{
    // A race would be stored nowhere, or in whatever folder the program was started from.
    if (m_alwaysFolder->isChecked() && m_path->text().trimmed().isEmpty())
        return tr("Bitte wählen Sie den Ordner, in dem die Rennen gespeichert werden sollen, "
                  "oder lassen Sie beim Speichern nach Dateiname und Zielordner fragen.");
    return QString();
}

void CSettingsStorageTab::vSelectStorageDefaultPath()
{
    const QString folder =
        CDialogs::instance().existingDirectory(window(), tr("Verzeichnis wählen"), QString());
    // An empty result keeps the folder already entered.
    if (!folder.isEmpty())
        showWholeText(m_path, folder, pathLength);
}

void CSettingsStorageTab::vStorageUpdateStates()
{
    const bool ask = m_askEveryTime->isChecked();
    m_path->setEnabled(!ask);
    m_browse->setEnabled(!ask);
}
