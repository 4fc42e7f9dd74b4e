#pragma once

// One lap in race-clock milliseconds with its sector split. A stamp of 0 means not set.
class CLap
{
public:
    CLap() = default;

    // Starts a lap at stamp t: the sectors are cleared; end stamp and lap time stay until setEnd.
    void setStart(int t);
    void setSector1End(int t);
    void setSector2End(int t);
    // Ends the lap at stamp t and closes the sector that is running.
    void setEnd(int t);
    void reset() { *this = CLap(); }

    int endStamp() const { return m_endStamp; }
    int lapTime() const { return m_lapTime; }
    int sector1Time() const { return m_sector1Time; }
    int sector2Time() const { return m_sector2Time; }
    int sector3Time() const { return m_sector3Time; }
    int startStamp() const { return m_startStamp; }
    int sector1EndStamp() const { return m_sector1EndStamp; }
    int sector2EndStamp() const { return m_sector2EndStamp; }

private:
    int m_endStamp = 0;
    int m_lapTime = 0;
    int m_sector1Time = 0;
    int m_sector2Time = 0;
    int m_sector3Time = 0;
    int m_startStamp = 0;
    int m_sector1EndStamp = 0;
    int m_sector2EndStamp = 0;
};
