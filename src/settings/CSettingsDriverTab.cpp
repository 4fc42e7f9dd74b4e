/*
 * Carries out the operations of the driver page: slots for creating, editing, deleting, importing,
 * exporting and printing QR codes, driven by the buttons and actions of the shared list page. The
 * view works with rows and the database with ids, so updateDriverList() hands both to the base
 * class, and the slots ask it for the selected ids. It has to run again after each change to the
 * stored drivers, or rows and ids could drift apart. Failures are reported in a message and do not
 * stop that refresh.
 */
#include "settings/CSettingsDriverTab.h"

#include "database/CDriverList.h"
#include "database/CFastestLapList.h"
#include "platform/dialogs/CDialogs.h"
#include "qr/CQrCodeGenerator.h"
#include "settings/CDriverEditorDlg.h"

#include <QAction>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

#include <memory>

namespace {

// Marked for translation here and translated by tr() at each use, so the context string has to
// stay the same as the class name.
const char* const csvFilter = QT_TRANSLATE_NOOP("CSettingsDriverTab", "CSV-Datei (*.csv)");
const char* const pdfFilter = QT_TRANSLATE_NOOP("CSettingsDriverTab", "PDF-Datei (*.pdf)");

} // namespace

CSettingsDriverTab::CSettingsDriverTab(QWidget* parent)
    : CSettingsListTab(tr("Vorhandene Fahrer:"), parent), m_drivers(new CDriverList(this)),
      m_editor(new CDriverEditorDlg(this))
{
    connect(newButton(), &QPushButton::clicked, this, &CSettingsDriverTab::vNewDriver);
    connect(editButton(), &QPushButton::clicked, this, &CSettingsDriverTab::vEditDriver);
    // The action and the button share one slot, so both go through the same check for a current
    // driver. Deleting and QR codes are wired the same way.
    connect(m_editAction, &QAction::triggered, this, &CSettingsDriverTab::vEditDriver);
    connect(deleteButton(), &QPushButton::clicked, this, &CSettingsDriverTab::vDelDriver);
    connect(m_deleteAction, &QAction::triggered, this, &CSettingsDriverTab::vDelDriver);
    connect(qrCodeButton(), &QPushButton::clicked, this,
            &CSettingsDriverTab::vGenerateQrCodesDriver);
    connect(m_qrCodeAction, &QAction::triggered, this, &CSettingsDriverTab::vGenerateQrCodesDriver);
    connect(importButton(), &QPushButton::clicked, this, &CSettingsDriverTab::vImportDrivers);
    connect(exportButton(), &QPushButton::clicked, this, &CSettingsDriverTab::vExportDrivers);
    connect(qrCodeListButton(), &QPushButton::clicked, this,
            &CSettingsDriverTab::vGenerateQrCodesDrivers);
    updateDriverList();
}

void CSettingsDriverTab::updateDriverList()
{
    // Ids are matched to rows by position, so both models have to list the same drivers in the
    // same order. This one serves only to supply the ids and is freed on return.
    const std::unique_ptr<QStandardItemModel> names(m_drivers->driverNameIdModel(nullptr));
    showRows(m_drivers->driverTableModel(), idsOf(*names));
}

void CSettingsDriverTab::vNewDriver()
{
    CDriver driver;
    // The editor works on the local driver; with a result other than 1 it is dropped and nothing
    // is stored.
    if (m_editor->newDriver(&driver) != 1)
        return;
    if (m_drivers->addDriver(driver) == 0)
        storeFailed();
    updateDriverList();
}

void CSettingsDriverTab::vEditDriver()
{
    const int id = currentId();
    if (id == 0)
        return;
    CDriver driver = CDriverList::driverWithId(id);
    // Guards against a lookup that did not return the wanted driver. Because || stops at the first
    // true part, the editor does not open in that case.
    if (driver.id() != id || m_editor->editDriver(&driver) != 1)
        return;
    // The id taken before the dialog opened decides which record is updated, whatever row is
    // current by now.
    if (!m_drivers->updateDriverWithId(id, driver))
        storeFailed();
    updateDriverList();
}

void CSettingsDriverTab::vDelDriver()
{
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return;
    // Looked up first, since the question shows the names and the drivers may be gone afterwards.
    QStringList names;
    for (int id : ids)
        names.append(CDriverList::driverWithId(id).name());
    // Their fastest laps stay stored; the operator learns how many lose the driver's name.
    const QString note = fastestLapsNote(
        CFastestLapList::lapsOfDrivers(ids),
        (ids.size() == 1 ? tr("Gespeicherte Bestzeiten dieses Fahrers: %1. Sie bleiben "
                              "erhalten und werden danach als „%2“ angezeigt.")
                         : tr("Gespeicherte Bestzeiten dieser Fahrer: %1. Sie bleiben "
                              "erhalten und werden danach als „%2“ angezeigt.")));
    // Set by confirmAndRemove() to tell whether the deletion worked. Its return value answers a
    // different question, whether to go on at all, so a refusal does not show up as a storage
    // error.
    bool removed = true;
    if (!confirmAndRemove(
            ids, names, tr("Fahrer löschen"),
            tr("Sind Sie sicher, dass Sie den Fahrer %1 löschen möchten?"),
            tr("Sind Sie sicher, dass Sie die Fahrer %1 löschen möchten?"), note,
            [this](int id) { return m_drivers->removeDriverWithId(id); }, &removed))
        return;
    if (!removed)
        storeFailed();
    updateDriverList();
}

void CSettingsDriverTab::vImportDrivers()
{
    const QString file = CDialogs::instance().openFileName(
        window(), tr("Datei mit Fahrerliste für Import wählen"), QString(), tr(csvFilter));
    if (file.isEmpty())
        return;
    const CCsvImportResult result = m_drivers->importCsvFile(file);
    switch (result.outcome) {
    // Both outcomes lead to the same message, so the operator is not told whether the file or its
    // format was the problem.
    case CCsvImportResult::Unreadable:
    case CCsvImportResult::UnknownFormat:
        warn(tr("Import fehlgeschlagen"), tr("Die Datei %1 kann nicht gelesen werden.").arg(file));
        break;
    // The message rules out a partial import, so it is right only as long as importCsvFile() keeps
    // none of the drivers when storing fails.
    case CCsvImportResult::StoreFailed:
        warn(tr("Import fehlgeschlagen"),
             tr("Die Fahrer konnten nicht in der Datenbank gespeichert werden. Es wurde kein "
                "Fahrer importiert."));
        break;
    // With added 5 and skipped 1 the text has two sentences, one for each count; with skipped 0
    // the second is left out. The braces are needed because text is initialised inside a case.
    case CCsvImportResult::Imported: {
        QString text = tr("Es wurden %1 Fahrer importiert.").arg(result.added);
        if (result.skipped > 0)
            text +=
                QLatin1Char(' ') + tr("%1 Zeilen enthielten keinen Fahrer und wurden übersprungen.")
                                       .arg(result.skipped);
        inform(tr("import erfolgreich"), text);
        break;
    }
    }
    updateDriverList();
}

void CSettingsDriverTab::vExportDrivers()
{
    const QString file =
        CDialogs::instance().saveFileName(window(), tr("Fahrerliste exportieren nach ..."),
                                          QStringLiteral("driverList.csv"), tr(csvFilter));
    if (file.isEmpty())
        return;
    if (m_drivers->exportCsv(file))
        inform(tr("Export erfolgreich"), tr("Die Fahrerliste wurde in %1 gespeichert.").arg(file));
    else
        warn(tr("Export fehlgeschlagen"),
             tr("Die Fahrerliste konnte nicht in %1 gespeichert werden.").arg(file));
}

void CSettingsDriverTab::vGenerateQrCodesDrivers()
{
    const QString file = CDialogs::instance().saveFileName(
        window(), tr("QR Code Liste für alle Fahrer erstellen ..."),
        QStringLiteral("QrCodeDriverList.pdf"), tr(pdfFilter));
    if (file.isEmpty())
        return;
    CQrCodeGenerator generator;
    // Takes the whole driver list, whatever is selected; vGenerateQrCodesDriver() is the one that
    // follows the selection.
    const bool written = generator.generateDriverCodes(file, m_drivers);
    reportQrCodes(written, file, generator.errorText());
}

void CSettingsDriverTab::vGenerateQrCodesDriver()
{
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return;
    CQrCodeGenerator generator;
    QString file;
    bool written = false;
    // One driver is passed as a record and the file is named after that driver; two or more are
    // passed as rows of the list under a fixed suggested name.
    if (ids.size() == 1) {
        const CDriver driver = CDriverList::driverWithId(ids.first());
        file = CDialogs::instance().saveFileName(window(), tr("QR Code für Fahrer erstellen ..."),
                                                 driver.name() + QStringLiteral(".pdf"),
                                                 tr(pdfFilter));
        if (file.isEmpty())
            return;
        written = generator.generateDriverCodes(file, driver);
    } else {
        // The generator wants row numbers, so the ids are converted one by one. A driver with only
        // its id set is enough for rowOfDriver().
        QList<int> rows;
        for (int id : ids) {
            CDriver driver;
            driver.setId(id);
            rows.append(CDriverList::rowOfDriver(driver));
        }
        file = CDialogs::instance().saveFileName(
            window(), tr("QR Code Liste für alle Fahrer erstellen ..."),
            QStringLiteral("QrCodeDriverList.pdf"), tr(pdfFilter));
        if (file.isEmpty())
            return;
        written = generator.generateDriverCodes(file, m_drivers, rows);
    }
    // Both branches meet here, and errorText() is read from the same generator that has just
    // written the file.
    reportQrCodes(written, file, generator.errorText());
}

// Adding, editing and deleting all report through this one message.
void CSettingsDriverTab::storeFailed()
{
    warn(tr("Fahrer nicht gespeichert"),
         tr("Die Änderung konnte nicht in der Datenbank gespeichert werden."));
}
