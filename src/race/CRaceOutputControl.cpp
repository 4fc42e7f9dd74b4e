/*
 * Switches the raceway's outputs through the CRacewayIo for start lights, lane power, chaos phase
 * and race end. A request is dropped unless its group is enabled and an interface is set. The
 * count of red lights already on is kept between calls, so successive NextRedOn actions walk along
 * the row.
 */
#include "race/CRaceOutputControl.h"

#include "io/CRacewayIo.h"
#include "race/LightsAction.h"

// Uses m_io unchecked, so the caller has to test it first, as updateLights() does.
void CRaceOutputControl::setAllReds(bool on)
{
    for (int k = 0; k < redLightCount; ++k)
        m_io->setOutput(CRacewayIo::startLightOutputIndex(k), on);
}

void CRaceOutputControl::updateLights(int action)
{
    if (!m_lightsAvailable || !m_io)
        return;
    switch (action) {
    case LightsAction::AllOff:
        setAllReds(false);
        m_io->setOutput(greenLightOutput, false);
        m_redLights = 0;
        break;
    case LightsAction::NextRedOn:
        // After the fifth red light (or all reds) there is no further light to switch.
        if (m_redLights < redLightCount) {
            // The count doubles as the index of the next light: with two reds on, index 2 switches
            // the third.
            m_io->setOutput(CRacewayIo::startLightOutputIndex(m_redLights), true);
            ++m_redLights;
        }
        break;
    case LightsAction::GreenOn:
        setAllReds(false);
        m_io->setOutput(greenLightOutput, true);
        m_redLights = 0;
        break;
    case LightsAction::AllRed:
        setAllReds(true);
        m_io->setOutput(greenLightOutput, false);
        // A full count turns a following NextRedOn into a no-op until AllOff or GreenOn resets it.
        m_redLights = redLightCount;
        break;
    default:
        break; // pause and unknown actions switch no output
    }
}

void CRaceOutputControl::setTrackPower(int track, bool on)
{
    if (!m_powerOffAvailable || !m_io)
        return;
    const int output = CRacewayIo::trackPowerOutputIndex(track);
    if (output == 0)
        return; // no power output for a lane beyond the eighth
    m_io->setOutput(output, on);
}

void CRaceOutputControl::setChaosPhaseSignal(bool on)
{
    if (m_chaosPhaseOutputAvailable && m_io)
        m_io->setOutput(chaosPhaseOutput, on);
}

void CRaceOutputControl::setRaceEndSignal(bool on)
{
    if (m_raceEndOutputAvailable && m_io)
        m_io->setOutput(raceEndOutput, on);
}
