/*
 * Connects the buttons and actions of the shared list page to operations on the stored cars. An
 * operation takes its ids from the selection or a file name from a dialog, calls the car list or
 * the QR code generator, and reports the outcome. Adding, editing, deleting and importing end by
 * rebuilding the view through vUpdateCarsList(), which also pairs the rows with car ids anew.
 * Export and QR codes write files and leave the view as it is. Backing out of a dialog ends an
 * operation before anything is stored or written.
 */
#include "settings/CSettingsCarTab.h"

#include "database/CCarList.h"
#include "database/CFastestLapList.h"
#include "platform/dialogs/CDialogs.h"
#include "qr/CQrCodeGenerator.h"
#include "settings/CCarEditorDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>

#include <memory>

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; tr() looks it up at each use. The context
// has to equal the class name, otherwise tr() falls back to the German source text.
const char* const csvFilter = QT_TRANSLATE_NOOP("CSettingsCarTab", "CSV-Datei (*.csv)");
const char* const pdfFilter = QT_TRANSLATE_NOOP("CSettingsCarTab", "PDF-Datei (*.pdf)");

} // namespace

CSettingsCarTab::CSettingsCarTab(QWidget* parent)
    : CSettingsListTab(tr("Vorhandene Fahrzeuge:"), parent), m_cars(new CCarList(this)),
      m_editor(new CCarEditorDlg(this)), m_showGuests(new QCheckBox(tr("Gastautos anzeigen"), this))
{
    m_showGuests->setObjectName(QStringLiteral("showGuestCars"));
    gridLayout()->addWidget(m_showGuests, 9, 0);
    connect(newButton(), &QPushButton::clicked, this, &CSettingsCarTab::vNewCar);
    connect(editButton(), &QPushButton::clicked, this, &CSettingsCarTab::vEditCar);
    connect(m_editAction, &QAction::triggered, this, &CSettingsCarTab::vEditCar);
    connect(deleteButton(), &QPushButton::clicked, this, &CSettingsCarTab::vDelCar);
    connect(m_deleteAction, &QAction::triggered, this, &CSettingsCarTab::vDelCar);
    connect(qrCodeButton(), &QPushButton::clicked, this, &CSettingsCarTab::vGenerateQrCodesCar);
    connect(m_qrCodeAction, &QAction::triggered, this, &CSettingsCarTab::vGenerateQrCodesCar);
    connect(importButton(), &QPushButton::clicked, this, &CSettingsCarTab::vImportCars);
    connect(exportButton(), &QPushButton::clicked, this, &CSettingsCarTab::vExportCars);
    connect(qrCodeListButton(), &QPushButton::clicked, this,
            &CSettingsCarTab::vGenerateQrCodesCars);
    // clicked is not emitted by setChecked(), so setGuestCarsVisible() alters the box without
    // rebuilding the list; a caller that wants the rows to follow calls vUpdateCarsList()
    // afterwards.
    connect(m_showGuests, &QCheckBox::clicked, this, &CSettingsCarTab::vUpdateCarsList);
    vUpdateCarsList();
}

bool CSettingsCarTab::guestCarsVisible() const
{
    return m_showGuests->isChecked();
}

void CSettingsCarTab::setGuestCarsVisible(bool visible)
{
    m_showGuests->setChecked(visible);
}

void CSettingsCarTab::vUpdateCarsList()
{
    // Read once so that both models get the same filter. If only one of them held guest cars, rows
    // and ids would no longer match.
    const bool guests = m_showGuests->isChecked();
    // Both lists hold the same cars in the same order, so row n of the view is the car of id n.
    const std::unique_ptr<QStandardItemModel> names(m_cars->carNameIdModel(guests, nullptr));
    showRows(m_cars->carTableModel(guests), idsOf(*names));
}

void CSettingsCarTab::vNewCar()
{
    CCar car;
    if (m_editor->newCar(&car) != 1)
        return;
    // A result of 0 means that the car was not added. The list is rebuilt in either case, so the
    // view shows what is stored rather than what was entered.
    if (m_cars->addCar(car) == 0)
        storeFailed();
    vUpdateCarsList();
}

void CSettingsCarTab::vEditCar()
{
    const int id = currentId();
    if (id == 0)
        return;
    CCar car = CCarList::carWithId(id);
    // The id comparison comes first, so the editor opens only if the lookup returned the car asked
    // for. If id 7 is wanted and the record carries another id, the slot ends without a dialog.
    if (car.id() != id || m_editor->editCar(&car) != 1)
        return;
    if (!m_cars->updateCarWithId(id, car))
        storeFailed();
    vUpdateCarsList();
}

void CSettingsCarTab::vDelCar()
{
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return;
    // The names are collected before the removal, while the cars can still be looked up by id.
    QStringList names;
    for (int id : ids)
        names.append(CCarList::carWithId(id).name());
    // Their fastest laps stay stored; the operator learns how many lose the car's name.
    const QString note = fastestLapsNote(
        CFastestLapList::lapsOfCars(ids),
        (ids.size() == 1 ? tr("Gespeicherte Bestzeiten mit diesem Fahrzeug: %1. Sie "
                              "bleiben erhalten und werden danach als „%2“ angezeigt.")
                         : tr("Gespeicherte Bestzeiten mit diesen Fahrzeugen: %1. Sie "
                              "bleiben erhalten und werden danach als „%2“ angezeigt.")));
    // Two results are kept apart: a false return value ends the slot without a message or a
    // refresh, while removed tells whether the deletion itself worked. A failed deletion is
    // therefore reported and the view still rebuilt.
    bool removed = true;
    if (!confirmAndRemove(
            ids, names, tr("Fahrzeug löschen"),
            tr("Sind Sie sicher, dass Sie das Fahrzeug %1 löschen möchten?"),
            tr("Sind Sie sicher, dass Sie die Fahrzeuge %1 löschen möchten?"), note,
            [this](int id) { return m_cars->removeCarWithId(id); }, &removed))
        return;
    if (!removed)
        storeFailed();
    vUpdateCarsList();
}

void CSettingsCarTab::vImportCars()
{
    const QString file = CDialogs::instance().openFileName(
        window(), tr("Datei mit Fahrzeugliste für Import wählen"), QString(), tr(csvFilter));
    if (file.isEmpty())
        return;
    const CCsvImportResult result = m_cars->importCsvFile(file);
    switch (result.outcome) {
    case CCsvImportResult::Unreadable:
        warn(tr("Import fehlgeschlagen"), tr("Die Datei %1 kann nicht gelesen werden.").arg(file));
        break;
    case CCsvImportResult::UnknownFormat:
        warn(tr("inkompatibles Dateiformat"),
             tr("Die ausgewählte *.csv Datei entspricht keinem bekannten Format. "));
        break;
    case CCsvImportResult::StoreFailed:
        // The text promises that no car was imported, so importCsvFile() has to store the cars of
        // a file all together or not at all.
        warn(tr("Import fehlgeschlagen"),
             tr("Die Fahrzeuge konnten nicht in der Datenbank gespeichert werden. Es wurde kein "
                "Fahrzeug importiert."));
        break;
    // Sentences are added only for counts above zero. With added 12, skipped 2 and unreadable 0
    // the text says that 12 cars were imported and 2 lines held no car, and does not mention
    // unreadable numbers.
    case CCsvImportResult::Imported: {
        QString text = tr("Es wurden %1 Fahrzeuge importiert.").arg(result.added);
        if (result.skipped > 0)
            text +=
                QLatin1Char(' ') + tr("%1 Zeilen enthielten kein Fahrzeug und wurden übersprungen.")
                                       .arg(result.skipped);
        if (result.unreadable > 0)
            text += QLatin1Char(' ') +
                    tr("%1 Zeilen enthielten einen unlesbaren Zahlenwert und wurden nicht "
                       "importiert.")
                        .arg(result.unreadable);
        inform(tr("import erfolgreich"), text);
        break;
    }
    }
    vUpdateCarsList();
}

void CSettingsCarTab::vExportCars()
{
    const QString file =
        CDialogs::instance().saveFileName(window(), tr("Fahrzeugliste exportieren nach ..."),
                                          QStringLiteral("carList.csv"), tr(csvFilter));
    if (file.isEmpty())
        return;
    // Neither the selection nor the state of m_showGuests is passed on to the export.
    if (m_cars->exportCsv(file))
        inform(tr("Export erfolgreich"),
               tr("Die Fahrzeugliste wurde in %1 gespeichert.").arg(file));
    else
        warn(tr("Export fehlgeschlagen"),
             tr("Die Fahrzeugliste konnte nicht in %1 gespeichert werden.").arg(file));
}

void CSettingsCarTab::vGenerateQrCodesCars()
{
    const QString file =
        CDialogs::instance().saveFileName(window(), tr("QR Code Liste für Fahrzeuge erstellen ..."),
                                          QStringLiteral("QrCodeCarList.pdf"), tr(pdfFilter));
    if (file.isEmpty())
        return;
    CQrCodeGenerator generator;
    const bool written = generator.generateCarCodes(file, m_cars);
    reportQrCodes(written, file, generator.errorText());
}

void CSettingsCarTab::vGenerateQrCodesCar()
{
    const QList<int> ids = selectedIds();
    if (ids.isEmpty())
        return;
    CQrCodeGenerator generator;
    QString file;
    bool written = false;
    // A single car gets a file of its own, with its name as the suggestion: a car called Blitz is
    // offered as Blitz.pdf. Several cars share one list file.
    if (ids.size() == 1) {
        const CCar car = CCarList::carWithId(ids.first());
        file =
            CDialogs::instance().saveFileName(window(), tr("QR Code für Fahrzeug erstellen ..."),
                                              car.name() + QStringLiteral(".pdf"), tr(pdfFilter));
        if (file.isEmpty())
            return;
        written = generator.generateCarCodes(file, car);
    } else {
        // The list form of generateCarCodes() takes rows, not ids, so each id is converted first.
        // rowOfCar() is given a car with nothing but its id set, and the row comes from CCarList,
        // not from the view.
        QList<int> rows;
        for (int id : ids) {
            CCar car;
            car.setId(id);
            rows.append(CCarList::rowOfCar(car));
        }
        file = CDialogs::instance().saveFileName(
            window(), tr("QR Code Liste für Fahrzeuge erstellen ..."),
            QStringLiteral("QrCodeCarList.pdf"), tr(pdfFilter));
        if (file.isEmpty())
            return;
        written = generator.generateCarCodes(file, m_cars, rows);
    }
    reportQrCodes(written, file, generator.errorText());
}

// Shared by adding, editing and deleting, which is why the text speaks of a change in general.
void CSettingsCarTab::storeFailed()
{
    warn(tr("Fahrzeug nicht gespeichert"),
         tr("Die Änderung konnte nicht in der Datenbank gespeichert werden."));
}
