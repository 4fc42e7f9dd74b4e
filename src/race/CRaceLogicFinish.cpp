// Finishing a race and storing its results.
#include "race/CRaceLogic.h"

#include "database/CCarList.h"
#include "database/CFastestLap.h"
#include "database/CFastestLapList.h"
#include "database/CRaceList.h"
#include "database/CRacewayList.h"
#include "io/CRacewayIo.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "race/CEndCondition.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceStart.h"
#include "race/CRaceToCsvWriter.h"
#include "race/LightsAction.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

// Polls the interface and blocks the calling thread meanwhile; the loop turns no event loop of its
// own. An interface that has already stopped costs no wait, since isRunning() is asked before the
// time is checked. Giving up is only logged, and the caller goes on as after a proper stop.
void CRaceLogic::waitForIoStopped()
{
    if (!m_io)
        return;
    QElapsedTimer waited;
    waited.start();
    while (m_io->isRunning()) {
        if (waited.elapsed() >= m_ioStopTimeoutMs) {
            qDebug() << "CRaceLogic: the hardware interface did not stop within"
                     << m_ioStopTimeoutMs << "ms; going on without it";
            return;
        }
        QThread::msleep(1);
    }
}

// Works in two parts. Everything down to the check of m_running happens on every call, so it also
// brings lanes, timers, power and lights to rest when no race runs. The rest closes the race's
// books and happens once per race, because m_running is cleared there.
void CRaceLogic::finishRace()
{
    if (m_io) {
        m_io->stop();
        waitForIoStopped();
    }
    for (auto& logic : m_memberLogics)
        logic->stopRefuel();
    setPaused(false);
    // A start procedure cut off here must not leave its phase start pending, or a later go() meant
    // as a resume would start a phase.
    m_phaseStartPending = false;
    if (m_raceStart)
        m_raceStart->vStop();
    if (m_endCondition)
        m_endCondition->stop();
    m_oneSecondTimer->stop();
    m_stutterTimer->stop();

    // A copy taken once, so power, lights and the storing below follow the same settings even if a
    // slot called on the way changes them.
    const CRaceSettings settings = raceSettings();
    allTracksPower(settings.leavePowerOnWhenRaceStopped());
    showLights(settings.redLightsOnRaceStopped() ? LightsAction::AllRed : LightsAction::AllOff);
    m_outputControl.setRaceEndSignal(true);

    if (!m_running)
        return;
    // Has to come before the storing below, so that the race is saved with its final clock
    // reading.
    stopPhaseClock();
    m_running = false;
    for (int i = 0; i < numberOfRaceMembers(); ++i)
        vUpdateRaceMember(i, 0);
    // A race destroyed in the meantime leaves m_race null and is passed over silently here,
    // whereas saveToDatabase() would report a failure.
    if (m_recorded && m_race)
        saveToDatabase(m_recordedRaceName);
    m_recorded = false;
    if (settings.monitorDistanceDriven())
        updateDistanceDriven();
    if (settings.monitorFastestLap())
        updateFastestLaps();
    if (m_tournament)
        emit tournamentRaceFinished();
    m_tournament = false;
}

// A failed car gets its own message and does not keep the remaining lanes from being stored.
void CRaceLogic::updateDistanceDriven()
{
    for (auto& logic : m_memberLogics) {
        const CRaceMember* member = logic->raceMember();
        if (member && member->car().isValid() && !m_carList->updateDistanceDriven(member->car()))
            emit storeFinished(false,
                               tr("Die gefahrene Strecke des Autos %1 konnte nicht gespeichert "
                                  "werden")
                                   .arg(member->car().name()));
    }
}

void CRaceLogic::updateFastestLaps()
{
    for (size_t lane = 0; lane < m_memberLogics.size(); ++lane) {
        const CRaceMember* member = m_memberLogics[lane]->raceMember();
        // Without a lap there is no best lap to look up further down.
        if (!member || member->numberOfLaps() == 0 || !member->isValid())
            continue;
        const int trackId = member->trackId();
        // The raceway the lane belongs to, not the one current now: another may have been made
        // current while the race ran.
        const int racewayId = CRacewayList::racewayIdOfTrack(trackId);
        if (racewayId == 0) {
            qDebug() << "CRaceLogic: the track of lane" << lane + 1
                     << "is not stored; its fastest lap is not kept";
            continue;
        }
        const int carId = member->car().id();
        const int driverId = member->driver().id();
        CFastestLap stored = m_fastestLapList->bestLap(racewayId, trackId, carId, driverId);
        const int best = member->lap(member->bestLapIndex()).lapTime();
        // An id of -1 means that this combination of raceway, track, car and driver has no record
        // yet, so any first time is added. Otherwise only a strictly shorter lap replaces the
        // time: with 7200 stored, 6950 is written, while another 7200 changes nothing.
        if (stored.id() == -1) {
            stored.setRacewayId(racewayId);
            stored.setTrackId(trackId);
            stored.setCarId(carId);
            stored.setDriverId(driverId);
            stored.setTime(static_cast<unsigned int>(best));
            if (!m_fastestLapList->addFastestLap(stored))
                reportFastestLapNotStored(lane);
        } else if (static_cast<unsigned int>(best) < stored.time()) {
            stored.setTime(static_cast<unsigned int>(best));
            if (!m_fastestLapList->updateFastestLapTime(stored))
                reportFastestLapNotStored(lane);
        }
    }
}

// Lanes count from 0 inside and from 1 for the operator: index 0 is reported as lane 1. One finish
// can thus emit storeFinished() several times, even after a success for the race itself.
void CRaceLogic::reportFastestLapNotStored(size_t lane)
{
    emit storeFinished(
        false,
        tr("Die schnellste Runde auf Spur %1 konnte nicht gespeichert werden").arg(lane + 1));
}

bool CRaceLogic::saveToDatabase(QString raceName)
{
    if (!m_race) {
        emit storeFinished(false, tr("Es gibt kein Rennen zum Speichern"));
        return false;
    }
    const bool ok = m_raceList->storeRace(*m_race, raceName);
    if (ok)
        emit storeFinished(true, tr("Das Rennen wurde in der Datenbank gespeichert"));
    else
        emit storeFinished(false,
                           tr("Das Rennen konnte nicht in der Datenbank gespeichert werden"));
    return ok;
}

bool CRaceLogic::saveToCsv(QString pathAndFilename)
{
    if (!m_race) {
        emit storeFinished(false, tr("Es gibt kein Rennen zum Speichern"));
        return false;
    }
    CRaceToCsvWriter writer;
    // Without settings the writer gets time format 0.
    writer.setTimeFormat(m_settings ? m_settings->storageCsvTimeFormat() : 0);
    writer.fillFromRace(m_race.data());
    const bool ok = writer.writeToFile(pathAndFilename);
    if (ok)
        emit storeFinished(true, tr("Das Rennen wurde in %1 gespeichert").arg(pathAndFilename));
    else
        emit storeFinished(
            false, tr("Das Rennen konnte nicht in %1 gespeichert werden").arg(pathAndFilename));
    return ok;
}
