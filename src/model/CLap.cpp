#include "model/CLap.h"

void CLap::setStart(int t)
{
    m_startStamp = t;
    m_sector1EndStamp = 0;
    m_sector2EndStamp = 0;
    m_sector1Time = 0;
    m_sector2Time = 0;
    m_sector3Time = 0;
}

void CLap::setSector1End(int t)
{
    m_sector1EndStamp = t;
    m_sector1Time = t - m_startStamp;
}

void CLap::setSector2End(int t)
{
    m_sector2EndStamp = t;
    // Without the end of sector 1 the start of sector 2 was not seen: it has no time.
    m_sector2Time = m_sector1EndStamp != 0 ? t - m_sector1EndStamp : 0;
}

void CLap::setEnd(int t)
{
    m_endStamp = t;
    m_lapTime = t - m_startStamp;
    if (m_sector2EndStamp != 0)
        m_sector3Time = t - m_sector2EndStamp;
    else if (m_sector1EndStamp != 0)
        m_sector2Time = t - m_sector1EndStamp;
    else
        m_sector1Time = t - m_startStamp;
}
