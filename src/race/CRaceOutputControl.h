#pragma once

class CRacewayIo;

// Turns lights actions, lane power requests and the chaos-phase and race-end signals into
// logical outputs of the hardware interface; each group only when the raceway has it.
class CRaceOutputControl
{
public:
    static constexpr int redLightCount = 5;
    static constexpr int greenLightOutput = 14;
    static constexpr int chaosPhaseOutput = 15;
    static constexpr int raceEndOutput = 16;

    CRaceOutputControl() = default;

    void setIo(CRacewayIo* io) { m_io = io; }
    CRacewayIo* io() const { return m_io; }

    void setLightsAvailable(bool available) { m_lightsAvailable = available; }
    void setPowerOffAvailable(bool available) { m_powerOffAvailable = available; }
    void setChaosPhaseOutputAvailable(bool available) { m_chaosPhaseOutputAvailable = available; }
    void setRaceEndOutputAvailable(bool available) { m_raceEndOutputAvailable = available; }

    // How many red lights the countdown has switched on.
    int redLightsOn() const { return m_redLights; }

    void updateLights(int action);
    void setTrackPower(int track, bool on);
    void setChaosPhaseSignal(bool on);
    void setRaceEndSignal(bool on);

private:
    void setAllReds(bool on);

    CRacewayIo* m_io = nullptr;
    int m_redLights = 0;
    bool m_lightsAvailable = false;
    bool m_powerOffAvailable = false;
    bool m_chaosPhaseOutputAvailable = false;
    bool m_raceEndOutputAvailable = false;
};
