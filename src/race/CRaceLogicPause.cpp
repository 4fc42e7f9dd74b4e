// Pause and resume, the reactions to an empty tank and lane power.
#include "race/CRaceLogic.h"

#include "io/CCarreraCuIo.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "race/CEndCondition.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceStart.h"
#include "race/LightsAction.h"

#include <QTimer>

#include <algorithm>

namespace {

// Presses of the chaos button closer together than this are one press.
constexpr int chaosDebounceMs = 199;

} // namespace

void CRaceLogic::setPaused(bool paused)
{
    m_paused = paused;
    m_outputControl.setChaosPhaseSignal(paused);
    if (m_race && m_race->raceSettings().raceEndSignalAlsoOnChaos())
        m_outputControl.setRaceEndSignal(paused);
}

CCarreraCuIo* CRaceLogic::controlUnitForKeys() const
{
    if (!raceSettings().cuKeyPressesOnPauseAndResume())
        return nullptr;
    return qobject_cast<CCarreraCuIo*>(m_io.get());
}

void CRaceLogic::resumeLanes()
{
    for (auto& logic : m_memberLogics)
        logic->resume();
}

// Preparing or starting a phase ends a pause without the resume's clock, statuses and lights: the
// phase sets those itself.
void CRaceLogic::endPauseForPhaseStart()
{
    if (!m_paused)
        return;
    resumeLanes();
    setPaused(false);
    // The pause pressed the Control Unit's key; it must not stay paused into the phase.
    if (CCarreraCuIo* cu = controlUnitForKeys())
        cu->sendResumeCommand();
    emit RaceResumed();
}

void CRaceLogic::vPause()
{
    // A second pause would count the stretch twice.
    if (!m_running || m_paused)
        return;
    for (auto& logic : m_memberLogics)
        logic->pause();
    if (m_stopWatch.isValid())
        m_accumulatedTime += static_cast<int>(m_stopWatch.elapsed() / 1000) * 1000;
    m_stopWatch.invalidate();
    m_oneSecondTimer->stop();
    if (m_endCondition)
        m_endCondition->pause();
    setPaused(true);
    // An ended phase keeps its statuses, the winner's above all.
    if (!phaseHasEnded())
        setAllMembersStatus(CRaceMember::StatusPaused);
    showLights(LightsAction::Pause);
    if (CCarreraCuIo* cu = controlUnitForKeys())
        cu->sendPauseCommand();
    emit RacePaused();
}

void CRaceLogic::resumeTriggered()
{
    if (!m_paused)
        return;
    if (raceSettings().useStartConditionToResume() && m_raceStart)
        m_raceStart->vStart();
    else
        vResume();
}

void CRaceLogic::vResume()
{
    // Resuming a race that is not paused would drop the running stretch of the clock.
    if (!m_paused)
        return;
    if (m_phaseStartPending) {
        // Paused while the countdown still runs: the start signal, not this resume, starts the
        // clock and shows green.
        endPauseForPhaseStart();
        setAllMembersStatus(CRaceMember::StatusWaiting);
        return;
    }
    // The clock of an ended phase stays at its end.
    if (!phaseHasEnded()) {
        if (m_endCondition)
            m_endCondition->resume();
        m_stopWatch.start();
        m_stampAnchor.reset();
        m_oneSecondTimer->start(1000);
    }
    resumeLanes();
    if (!phaseHasEnded())
        setAllMembersStatus(CRaceMember::StatusWaiting);
    setPaused(false);
    showLights(LightsAction::GreenOn);
    if (CCarreraCuIo* cu = controlUnitForKeys())
        cu->sendResumeCommand();
    emit RaceResumed();
}

void CRaceLogic::handlePauseButton(int timestamp)
{
    if (!m_chaosButtonAvailable)
        return;
    if (m_lastChaosPress != 0 && timestamp - m_lastChaosPress <= chaosDebounceMs)
        return;
    if (m_paused)
        resumeTriggered();
    else
        vPause();
    m_lastChaosPress = timestamp;
}

void CRaceLogic::initPowerMode()
{
    m_powerOffOnEmptyTank = false;
    m_stutterOnEmptyTank = false;
    m_stutterTimer->stop();
    if (!m_powerSwitchingAvailable)
        return;
    const int reaction = raceSettings().fuelSettings().emptyFuelReaction();
    if (reaction == 1) {
        m_powerOffOnEmptyTank = true;
    } else if (reaction == 3) {
        m_stutterOnEmptyTank = true;
        m_stutterPhase = true;
    }
    allTracksPower(true);
}

void CRaceLogic::handleEmptyTank(int member)
{
    CRaceMemberLogic* logic = m_memberLogics[static_cast<size_t>(member)].get();
    if (m_powerOffOnEmptyTank) {
        if (logic->isTankEmpty())
            trackPower(member, false);
    } else if (m_stutterOnEmptyTank) {
        if (logic->isTankEmpty() && !m_stutterTimer->isActive()) {
            m_stutterPhase = false;
            const int frequency =
                std::max(1, raceSettings().fuelSettings().emptyFuelStutterFrequency());
            m_stutterTimer->start(1000 / frequency);
        }
    }
}

void CRaceLogic::stutterFrequencyTimerTimeout()
{
    m_stutterPhase = !m_stutterPhase;
    bool anyEmpty = false;
    for (size_t i = 0; i < m_memberLogics.size(); ++i) {
        if (m_memberLogics[i]->isTankEmpty()) {
            anyEmpty = true;
            trackPower(static_cast<int>(i), m_stutterPhase);
        }
    }
    if (!anyEmpty) {
        m_stutterTimer->stop();
        m_stutterPhase = true;
    }
}

void CRaceLogic::raceMemberRefuelHappened(int member)
{
    trackPower(member, true);
}

void CRaceLogic::trackPower(int trackNum, bool powerOn)
{
    if (!m_powerSwitchingAvailable || trackNum < 0 || trackNum >= numberOfRaceMembers())
        return;
    m_outputControl.setTrackPower(trackNum, powerOn);
    m_memberLogics[static_cast<size_t>(trackNum)]->setTrackPower(powerOn);
    emit trackPowerStateChanged(trackNum, powerOn);
}

void CRaceLogic::allTracksPower(bool powerOn)
{
    for (int i = 0; i < numberOfRaceMembers(); ++i)
        trackPower(i, powerOn);
}

void CRaceLogic::trackPowerToggle(int trackNum)
{
    if (trackNum < 0 || trackNum >= numberOfRaceMembers())
        return;
    trackPower(trackNum, !m_memberLogics[static_cast<size_t>(trackNum)]->trackPower());
}
