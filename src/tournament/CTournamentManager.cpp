/*
 * Runs a tournament as a chain of heats driven by signals. tournamentTrigger starts or ends it;
 * startTournament prepares the heats, and startCurrentHeat hands a race to the race logic through
 * startTournamentRace. The race logic answers with tournamentRaceFinished or
 * tournamentRaceCancelled, and queued handlers then ask the operator how to go on. Two flags must
 * be kept apart: m_running says that heats are being run now, while the record's inProgress is
 * stored and lets an ended tournament continue later.
 */
#include "CTournamentManager.h"

#include "CKovexTournament.h"
#include "CTournamentHeat.h"
#include "CTournamentList.h"
#include "database/CRacewayList.h"
#include "model/CRace.h"
#include "platform/dialogs/CDialogs.h"

#include <QDebug>
#include <QDialog>
#include <QMetaObject>

CTournamentManager::CTournamentManager(QObject* parent, DialogFactory makeDialog)
    : QObject(parent), m_tournament(std::make_unique<CTournament>()),
      m_storage(new CTournamentList(this)), m_raceways(new CRacewayList(this))
{
    // Assigns into the existing record instead of replacing the pointer, because the dialog made
    // below works on this very object. The dialog is declared after the record and is therefore
    // destroyed before it.
    if (m_storage->count() > 0)
        *m_tournament = m_storage->tournament(0);
    m_dialog = makeDialog ? makeDialog(m_tournament.get())
                          : std::make_unique<CKovexTournament>(m_tournament.get());
}

CTournamentManager::~CTournamentManager()
{
    // The heats are made without a parent, so nobody else deletes them. A heat sits in one of the
    // two lists, never in both, since moving it to the retired ones is followed by clearing
    // m_heats.
    qDeleteAll(m_heats);
    qDeleteAll(m_retiredHeats);
}

void CTournamentManager::showConfigureTournament()
{
    if (!m_dialog)
        return;
    if (!m_tournament->isInProgress())
        m_tournament->setRaceway(m_raceways->currentRaceway());
    if (m_dialog->execDialog() != QDialog::Accepted)
        return;
    if (m_dialog->driversOrCarsCreated())
        emit newDriversOrCarsCreated();
    m_tournament->setRaceway(m_raceways->currentRaceway());
    // A changed field starts over: the heats of the old one mean nothing now, and a heat that
    // is being driven is stopped.
    if (!m_tournament->isInProgress()) {
        if (m_running) {
            // Cleared before the signal, so that a finished or cancelled report set off by the
            // stop is ignored, as is a heat start still waiting in the event queue.
            m_running = false;
            emit stopTournamentRace();
        }
        m_nextHeat = 0;
        m_currentHeat = -1;
        m_retiredHeats += m_heats;
        m_heats.clear();
    }
    storeTournament();
}

void CTournamentManager::storeTournament()
{
    const bool stored = m_storage->count() == 0 ? m_storage->addTournament(*m_tournament)
                                                : m_storage->updateTournament(*m_tournament);
    if (!stored)
        qDebug() << "CTournamentManager::showConfigureTournament() - the tournament was not in "
                    "the database or could not be updated";
}

void CTournamentManager::tournamentTrigger()
{
    if (m_running) {
        endTournament();
        return;
    }
    // The heat start queued inside startTournament checks m_running, which becomes true only here.
    // That works because the queued call runs from the event loop, after this assignment. A failed
    // start goes through endTournament too, which stores the record.
    m_running = startTournament();
    if (!m_running)
        endTournament();
}

bool CTournamentManager::createHeats()
{
    // The old heats are kept for now, not deleted: the race logic may still use one of their races
    // until startCurrentHeat has delivered the next.
    m_retiredHeats += m_heats;
    m_heats.clear();
    const int participants = m_tournament->driverCount();
    const int tracks = m_tournament->raceway().numberOfTracks();
    if (m_tournament->tournamentMode() == CTournament::Groups && tracks <= 0) {
        CDialogs::instance().warning(nullptr, tr("Wettkampf starten"),
                                     tr("Die Rennstrecke hat keine Spuren: Es können keine Läufe "
                                        "gebildet werden."));
        return false;
    }
    const QVector<QVector<int>> lanes = m_tournament->tournamentMode() == CTournament::Groups
                                            ? TournamentHeats::groups(participants, tracks)
                                            : TournamentHeats::laneRotation(participants, tracks);
    for (const QVector<int>& heatLanes : lanes) {
        auto* heat = new CTournamentHeat;
        for (int participant : heatLanes)
            heat->addParticipant(participant);
        m_heats.append(heat);
    }
    return true;
}

bool CTournamentManager::startTournament()
{
    const CRaceway current = m_raceways->currentRaceway();
    if (m_tournament->isInProgress()) {
        // The same raceway with another number of lanes needs other heats as well.
        if (current.id() == m_tournament->raceway().id() &&
            current.numberOfTracks() == m_tournament->raceway().numberOfTracks()) {
            // A tournament loaded from the database is in progress but has no heats, as these are
            // not stored; it begins again with the first heat. With heats present, m_nextHeat is
            // kept and the tournament goes on there.
            if (m_heats.isEmpty()) {
                m_nextHeat = 0;
                if (!createHeats())
                    return false;
            }
        } else {
            if (CDialogs::instance().question(
                    nullptr, tr("Wettkampf auf aktuelle Rennstrecke anpassen?"),
                    tr("Der Wettkampf wurde für eine andere als die aktuell ausgewählte "
                       "Rennstrecke gestartet. Soll der Wettkampf auf der aktuell gewählten "
                       "Strecke fortgesetzt werden?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return false;
            m_tournament->setRaceway(current);
            // Heats for another number of lanes are another division of the field: start
            // them from the first, so nobody is skipped or driven twice.
            m_nextHeat = 0;
            m_currentHeat = -1;
            if (!createHeats())
                return false;
        }
    } else {
        m_tournament->setRaceway(current);
        m_nextHeat = 0;
        m_currentHeat = -1;
        if (!createHeats())
            return false;
        // Set after the heats exist, so a failed createHeats leaves a tournament that has not
        // begun.
        m_tournament->setInProgress(true);
    }
    CDialogs::instance().information(nullptr, tr("Wettkampf starten"),
                                     tr("Ein Wettkampf wurde gestartet"));
    // Fails when the last heat was driven but the tournament was ended before onHeatFinished ran:
    // with 4 heats m_nextHeat is then 4. The caller's endTournament stores the cleared inProgress.
    if (startNextHeat())
        return true;
    // Nothing left to drive: the tournament is over.
    m_tournament->setInProgress(false);
    m_currentHeat = -1;
    m_nextHeat = 0;
    return false;
}

bool CTournamentManager::startNextHeat()
{
    if (m_nextHeat >= m_heats.size())
        return false;
    m_currentHeat = m_nextHeat;
    startCurrentHeat();
    return true;
}

void CTournamentManager::startCurrentHeat()
{
    // Never from inside the race logic's own report of the previous race: the start happens
    // once that call has returned. Only the latest request counts, so an end and a new start in
    // between never start a heat twice.
    const int heat = m_currentHeat;
    const int request = ++m_startRequest;
    QMetaObject::invokeMethod(
        this,
        [this, heat, request]() {
            // The captured values are compared with the present ones: if request 1 is still queued
            // when a new start makes request 2, the first call does nothing. A reconfiguration
            // that emptied the heats is caught here as well.
            if (!m_running || request != m_startRequest || heat != m_currentHeat || heat < 0 ||
                heat >= m_heats.size())
                return;
            emit startTournamentRace(prepareHeatRace());
            // The race logic holds the new race now; the replaced heats can go.
            for (CTournamentHeat* retired : qAsConst(m_retiredHeats))
                retired->deleteLater();
            m_retiredHeats.clear();
        },
        Qt::QueuedConnection);
}

CRace* CTournamentManager::prepareHeatRace()
{
    CTournamentHeat* heat = m_heats.at(m_currentHeat);
    heat->setRace(m_tournament->raceSettings());
    // Empty lanes get a default driver and car instead of being skipped, so the position of a race
    // member equals its lane: for the lanes (0, -1, 2) the third member is participant 2.
    for (int lane = 0; lane < heat->participantCount(); ++lane) {
        const int participant = heat->participant(lane);
        const CDriver driver = participant >= 0 && participant < m_tournament->driverCount()
                                   ? m_tournament->driver(participant)
                                   : CDriver();
        const CCar car = participant >= 0 && participant < m_tournament->carCount()
                             ? m_tournament->car(participant)
                             : CCar();
        heat->race()->addRaceMember(driver, car);
    }
    return heat->race();
}

void CTournamentManager::tournamentRaceFinished()
{
    if (!m_running)
        return;
    // The heat is driven, whatever happens before the question below is asked.
    m_nextHeat = m_currentHeat + 1;
    // Asked once the race logic's report has returned, not inside it.
    QMetaObject::invokeMethod(this, &CTournamentManager::onHeatFinished, Qt::QueuedConnection);
}

void CTournamentManager::onHeatFinished()
{
    if (!m_running)
        return;
    // Checked against the heat after the finished one: with 3 heats, finishing heat 1 makes
    // m_nextHeat 2 and asks, finishing heat 2 makes it 3 and ends the tournament. Answering no
    // leaves inProgress set, so the next trigger continues at m_nextHeat.
    if (m_nextHeat < m_heats.size()) {
        if (CDialogs::instance().question(nullptr, tr("Nächsten Lauf starten?"),
                                          tr("Soll der nächste Lauf gestartet werden?"),
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            startNextHeat();
        else
            endTournament();
        return;
    }
    finishTournament();
}

void CTournamentManager::tournamentRaceCancelled()
{
    if (!m_running)
        return;
    QMetaObject::invokeMethod(this, &CTournamentManager::onHeatCancelled, Qt::QueuedConnection);
}

void CTournamentManager::onHeatCancelled()
{
    if (!m_running)
        return;
    // m_nextHeat still names the cancelled heat, because only a finished race advances it.
    // Declining therefore just postpones the heat until the tournament is continued.
    if (CDialogs::instance().question(
            nullptr, tr("Lauf wiederholen?"),
            tr("Der aktuelle Lauf wurde abgebrochen. Soll der Lauf wiederholt werden?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        endTournament();
        return;
    }
    if (m_currentHeat >= 0 && m_currentHeat < m_heats.size())
        startCurrentHeat();
}

void CTournamentManager::endTournament()
{
    // First, so that reports arriving during the message or from the stop signal below are
    // ignored. inProgress is left alone here; finishTournament is the one that clears it.
    m_running = false;
    CDialogs::instance().information(nullptr, tr("Wettkampf beenden"),
                                     tr("Ein Wettkampf wurde beendet"));
    storeTournament();
    emit stopTournamentRace();
}

void CTournamentManager::finishTournament()
{
    // Has to come before endTournament, which writes the record to the database.
    m_tournament->setInProgress(false);
    endTournament();
    m_currentHeat = -1;
    m_nextHeat = 0;
}
