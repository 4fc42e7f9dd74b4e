/*
 * Lets the operator edit a tournament's settings and participants in two tabs, working on copies
 * until Ok. Each opening runs fillFromTournament, which copies the race settings and builds one
 * row per driver. The rows share one driver model and one car model; when a model is replaced,
 * each row's chosen id is read first and set again afterwards. Ok checks the rows, asks before
 * ending a running tournament and then rewrites the record, while cancelling leaves the record as
 * it was. Drivers and cars created on the way are added to their lists at once, whichever way the
 * dialog ends.
 */
#include "CKovexTournament.h"

#include "CTournament.h"
#include "CTournamentParticipantWidget.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CRaceSettings.h"
#include "platform/dialogs/CDialogs.h"
#include "settings/CCarEditorDlg.h"
#include "settings/CDriverEditorDlg.h"
#include "settings/CKovexRaceSettings.h"
#include "settings/EditorDialogLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Ids of the buttons in m_modeGroup, not values of CTournament::Mode: OneRace is 1 where Groups is
// 3, so fillFromTournament and writeToTournament translate between the two.
enum ModeButton
{
    EveryLaneOnce = 0,
    OneRace = 1
};

// Column 1 takes the spare width, so a button in column 0 keeps its natural size.
QGridLayout* groupLayout(QGroupBox* box)
{
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);
    layout->setColumnStretch(1, 1);
    return layout;
}

} // namespace

CKovexTournament::CKovexTournament(CTournament* tournament)
    : QDialog(nullptr), m_tournament(tournament)
{
    setWindowTitle(tr("Wettkampfkonfiguration"));
    // Created before the dialog that edits it. The object stays the same for the life of this
    // window; later fills assign into it instead of replacing it, so the pointer given here stays
    // valid.
    m_raceSettings = std::make_unique<CRaceSettings>();
    m_raceSettingsDialog = new CKovexRaceSettings(m_raceSettings.get(), this);
    m_raceSettingsDialog->setModal(true);
    m_carList = new CCarList(this);
    m_driverList = new CDriverList(this);

    m_okButton = new QPushButton(tr("&Ok"), this);
    m_cancelButton = new QPushButton(tr("&Abbrechen"), this);
    m_okButton->setDefault(true);
    m_tabs = new QTabWidget(this);
    m_settingsPage = createSettingsPage();
    m_participantsPage = createParticipantsPage();
    m_tabs->addTab(m_settingsPage, tr("Einstellungen"));
    m_tabs->addTab(m_participantsPage, tr("Teilnehmer"));

    layOutTabDialog(this, m_tabs, m_okButton, m_cancelButton);

    connect(m_okButton, &QPushButton::clicked, this, &CKovexTournament::onOkButtonPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &CKovexTournament::reject);
}

CKovexTournament::~CKovexTournament()
{
    // The rows are deleted while m_participants still exists; left to the base class, they would
    // go as child widgets after the list is gone.
    removeAllParticipants();
    // It edits the race settings that the members below hold.
    delete m_raceSettingsDialog;
}

QWidget* CKovexTournament::createSettingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Wähle hier die generellen Wettkampfparameter."), page));

    auto* modeBox = new QGroupBox(tr("Wettkampfmodus"), page);
    QGridLayout* modeLayout = groupLayout(modeBox);
    m_everyLaneButton = new QRadioButton(tr("Jeder Fahrer fährt jede Spur einmal"), modeBox);
    m_oneRaceButton = new QRadioButton(tr("Jeder Fahrer fährt einmal ein Rennen"), modeBox);
    m_everyLaneButton->setObjectName("everyLaneOnce");
    m_oneRaceButton->setObjectName("oneRace");
    modeLayout->addWidget(m_everyLaneButton, 0, 0, 1, 2);
    modeLayout->addWidget(m_oneRaceButton, 1, 0, 1, 2);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_everyLaneButton, EveryLaneOnce);
    m_modeGroup->addButton(m_oneRaceButton, OneRace);
    layout->addWidget(modeBox);

    auto* raceBox = new QGroupBox(tr("Renneinstellungen"), page);
    QGridLayout* raceLayout = groupLayout(raceBox);
    auto* raceText = new QLabel(
        tr("Die hier gewählten Renneinstellungen sind für alle Läufe dieses Wettkampfes gültig."),
        raceBox);
    raceText->setWordWrap(true);
    auto* raceButton = new QPushButton(tr("Renneinstellungen"), raceBox);
    raceButton->setObjectName("raceSettings");
    raceLayout->addWidget(raceText, 0, 0, 1, 2);
    raceLayout->addWidget(raceButton, 1, 0);
    layout->addWidget(raceBox);
    layout->addStretch(1);

    connect(raceButton, &QPushButton::clicked, this, &CKovexTournament::openRaceSettings);
    return page;
}

QWidget* CKovexTournament::createParticipantsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Konfiguriere hier die Rennteilnehmer."), page));

    m_scrollArea = new QScrollArea(page);
    // With the horizontal bar switched off, the rows have to fit the width: the container follows
    // the viewport, and the minimum width below is taken from a row that is never shown, plus the
    // vertical bar and both frame edges. The vertical bar is always on, so that sum holds for any
    // number of rows.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for whole rows and a usual field of participants without scrolling.
    const CTournamentParticipantWidget probe(0);
    m_scrollArea->setMinimumSize(probe.minimumSizeHint().width() +
                                     m_scrollArea->verticalScrollBar()->sizeHint().width() +
                                     2 * m_scrollArea->frameWidth(),
                                 fontMetrics().height() * 20);
    m_rowsContainer = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rowsContainer);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_scrollArea->setWidget(m_rowsContainer);
    layout->addWidget(m_scrollArea, 1);

    m_newDriverButton = new QPushButton(tr("neuen Fahrer anlegen"), page);
    m_newCarButton = new QPushButton(tr("neues Fahrzeug anlegen"), page);
    m_addParticipantButton = new QPushButton(tr("Teilnehmer hinzufügen"), page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newDriverButton);
    buttons->addWidget(m_newCarButton);
    buttons->addWidget(m_addParticipantButton);
    layout->addLayout(buttons);
    m_showGuestCars = new QCheckBox(tr("Gastautos anzeigen"), page);
    m_showGuestCars->setObjectName("showGuestCars");
    layout->addWidget(m_showGuestCars);

    connect(m_addParticipantButton, &QPushButton::clicked, this,
            &CKovexTournament::onAddRaceParticipantButtonPressed);
    connect(m_newDriverButton, &QPushButton::clicked, this, &CKovexTournament::addNewDriver);
    connect(m_newCarButton, &QPushButton::clicked, this, &CKovexTournament::addNewCar);
    // Connected to clicked, which setChecked does not emit: when showGuestCarsOfTournament ticks
    // the box, the car model is not rebuilt there, and fillFromTournament does it afterwards.
    connect(m_showGuestCars, &QCheckBox::clicked, this, &CKovexTournament::updateCarModelForAll);
    return page;
}

// Filling on each opening discards what an earlier, cancelled one left in the rows and race
// settings. The flag is cleared so that it reports only what this opening created.
int CKovexTournament::execDialog()
{
    fillFromTournament();
    m_driversOrCarsCreated = false;
    return exec();
}

void CKovexTournament::fillFromTournament()
{
    // Any mode other than Groups is shown as every lane once.
    const bool oneRace = m_tournament->tournamentMode() == CTournament::Groups;
    (oneRace ? m_oneRaceButton : m_everyLaneButton)->setChecked(true);
    *m_raceSettings = m_tournament->raceSettings();

    removeAllParticipants();
    for (int i = 0; i < m_tournament->driverCount(); ++i)
        appendParticipant();
    // Has to run before updateCarModelForAll, which reads the check box to decide whether guest
    // cars are listed.
    showGuestCarsOfTournament();
    updateDriverModelForAll();
    updateCarModelForAll();
    // By id: two drivers or cars of one name stay two choices. A missing car (id 0) is left
    // unchosen, so that the operator has to choose one.
    for (int i = 0; i < m_participants.size(); ++i) {
        // Set after both models are in place, since the new rows had no choices to keep. With
        // three drivers and two cars, rows 0 and 1 get their cars and row 2 gets id 0.
        m_participants.at(i)->setDriverId(m_tournament->driver(i).id());
        m_participants.at(i)->setCarId(i < m_tournament->carCount() ? m_tournament->car(i).id()
                                                                    : 0);
    }
    updateRaceParticipantsListWidget();
}

void CKovexTournament::showGuestCarsOfTournament()
{
    // Hidden guest cars would leave their participants without a car.
    if (m_showGuestCars->isChecked())
        return;
    // A car without a driver at the same position has no row, so it does not count here.
    const int cars = qMin(m_tournament->driverCount(), m_tournament->carCount());
    for (int i = 0; i < cars; ++i) {
        const int id = m_tournament->car(i).id();
        if (id > 0 && CCarList::carWithId(id).isGuest()) {
            m_showGuestCars->setChecked(true);
            return;
        }
    }
}

CTournamentParticipantWidget* CKovexTournament::appendParticipant()
{
    // The index is the list size before the append, so the first row gets 0. The row is not in the
    // layout until updateRaceParticipantsListWidget puts it there.
    auto* row = new CTournamentParticipantWidget(m_participants.size(), this);
    m_participants.append(row);
    connect(row, &CTournamentParticipantWidget::removeMe, this,
            &CKovexTournament::removeRaceParticipant);
    return row;
}

void CKovexTournament::onAddRaceParticipantButtonPressed()
{
    CTournamentParticipantWidget* row = appendParticipant();
    // The lists every other row shows, so that each row keeps its choice.
    if (!m_driverModel || !m_carModel) {
        updateDriverModelForAll();
        updateCarModelForAll();
    } else {
        row->setDriverModel(m_driverModel);
        row->setCarModel(m_carModel);
    }
    updateRaceParticipantsListWidget();
}

void CKovexTournament::removeRaceParticipant(int index)
{
    for (int i = 0; i < m_participants.size(); ++i) {
        CTournamentParticipantWidget* row = m_participants.at(i);
        if (row->index() != index)
            continue;
        // Out of the list at once, although the widget lives on until the event loop deletes it,
        // so no later pass over the rows can reach it.
        m_participants.removeAt(i);
        disconnect(row, &CTournamentParticipantWidget::removeMe, this,
                   &CKovexTournament::removeRaceParticipant);
        // The row's own button is still inside its click.
        m_rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
        break;
    }
    // Keeps index and list position equal. Without this, removing row 1 of 0, 1, 2 would leave 0
    // and 2, and the next appended row would be numbered 2 as well.
    for (int i = 0; i < m_participants.size(); ++i)
        m_participants.at(i)->setIndex(i);
}

// Deletes the rows immediately, unlike removeRaceParticipant, so it must not be called from within
// a signal of one of them.
void CKovexTournament::removeAllParticipants()
{
    while (!m_participants.isEmpty()) {
        CTournamentParticipantWidget* row = m_participants.takeFirst();
        disconnect(row, &CTournamentParticipantWidget::removeMe, this,
                   &CKovexTournament::removeRaceParticipant);
        delete row;
    }
}

void CKovexTournament::updateRaceParticipantsListWidget()
{
    // Empties the layout, the stretch at the end included; that item has no widget, and leaving it
    // would add one more stretch per call. Deleting an item does not delete its row.
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->setParent(nullptr);
        delete item;
    }
    for (CTournamentParticipantWidget* row : qAsConst(m_participants)) {
        row->setParent(m_rowsContainer);
        m_rowsLayout->addWidget(row);
        // A change of parent hides a widget, so each row has to be shown again.
        row->show();
    }
    // Takes the free height below the rows, so that a few of them stay at the top.
    m_rowsLayout->addStretch(1);
}

// Notes each row's driver id, gives all rows a freshly read model and sets the ids again by
// position. The old model is deleted last, when no row uses it any more; on the first call it is
// null, which delete ignores.
void CKovexTournament::updateDriverModelForAll()
{
    QList<int> ids;
    for (CTournamentParticipantWidget* row : qAsConst(m_participants))
        ids << row->driverId();
    QAbstractItemModel* old = m_driverModel;
    m_driverModel = m_driverList->driverNameIdModel(this);
    for (int i = 0; i < m_participants.size(); ++i) {
        m_participants.at(i)->setDriverModel(m_driverModel);
        m_participants.at(i)->setDriverId(ids.at(i));
    }
    delete old;
}

// Works like updateDriverModelForAll, but the check box decides whether the new model includes
// guest cars.
void CKovexTournament::updateCarModelForAll()
{
    QList<int> ids;
    for (CTournamentParticipantWidget* row : qAsConst(m_participants))
        ids << row->carId();
    QAbstractItemModel* old = m_carModel;
    m_carModel = m_carList->carNameIdModel(m_showGuestCars->isChecked(), this);
    for (int i = 0; i < m_participants.size(); ++i) {
        m_participants.at(i)->setCarModel(m_carModel);
        m_participants.at(i)->setCarId(ids.at(i));
    }
    delete old;
}

// Changes only the dialog's own copy; the tournament receives it in writeToTournament.
void CKovexTournament::openRaceSettings()
{
    m_raceSettingsDialog->execDialog();
}

void CKovexTournament::addNewDriver()
{
    CDriver driver;
    CDriverEditorDlg editor(nullptr);
    if (editor.newDriver(&driver) != QDialog::Accepted)
        return;
    // Only an id above 0 counts as stored and sets the flag; the model is read again in either
    // case.
    if (m_driverList->addDriver(driver) > 0)
        m_driversOrCarsCreated = true;
    updateDriverModelForAll();
}

void CKovexTournament::addNewCar()
{
    CCar car;
    CCarEditorDlg editor(nullptr);
    if (editor.newCar(&car) != QDialog::Accepted)
        return;
    if (m_carList->addCar(car) > 0)
        m_driversOrCarsCreated = true;
    updateCarModelForAll();
}

// Stops at the first incomplete row and brings its tab to the front before the message. Row 0 is
// reported as participant 1. Without rows the result is true.
bool CKovexTournament::participantsComplete()
{
    for (int i = 0; i < m_participants.size(); ++i) {
        const CTournamentParticipantWidget* row = m_participants.at(i);
        // Looked up again: a choice may have been deleted from the database meanwhile.
        if (CDriverList::driverWithId(row->driverId()).id() > 0 &&
            CCarList::carWithId(row->carId()).id() > 0)
            continue;
        m_tabs->setCurrentWidget(m_participantsPage);
        CDialogs::instance().warning(
            this, tr("Teilnehmer unvollständig"),
            tr("Für Teilnehmer %1 ist kein Fahrer oder kein Fahrzeug gewählt. Wähle für jeden "
               "Teilnehmer einen Fahrer und ein Fahrzeug.")
                .arg(i + 1));
        return false;
    }
    return true;
}

// Completeness is checked first, so the question about a running tournament comes up only when the
// rows could be written. Any answer but Yes closes the dialog as cancelled and leaves that
// tournament running.
void CKovexTournament::onOkButtonPressed()
{
    if (!participantsComplete())
        return;
    if (m_tournament->isInProgress() &&
        CDialogs::instance().question(
            this, tr("Laufenden Wettkampf abbrechen?"),
            tr("Ein Wettkampf wurde gestartet, aber noch nicht beendet. Wenn die Konfiguration "
               "während eines noch nicht beendeten Wettkampfes geändert wird, wird der Wettkampf "
               "abgebrochen. <b>Dabei gehen alle bisherigen Rennen verloren.</b> Dieser Vorgang "
               "kann nicht rückgängig gemacht werden. <p>Willst Du wirklich den laufenden "
               "Wettkampf abbrechen und mit den aktuellen Einstellungen einen neuen "
               "starten?</p>"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        reject();
        return;
    }
    writeToTournament();
    accept();
}

void CKovexTournament::writeToTournament()
{
    // Must come first: it empties the drivers and cars, ends the in-progress state and puts the
    // mode back to LaneRotation, which would undo the calls below.
    m_tournament->reset();
    m_tournament->setTournamentMode(
        m_modeGroup->checkedId() == OneRace ? CTournament::Groups : CTournament::LaneRotation);
    m_tournament->setRaceSettings(*m_raceSettings);
    for (const CTournamentParticipantWidget* row : qAsConst(m_participants)) {
        // One driver and one car per row, in row order, keep participant i as driver i with car i.
        m_tournament->addDriver(CDriverList::driverWithId(row->driverId()));
        m_tournament->addCar(CCarList::carWithId(row->carId()));
    }
}
