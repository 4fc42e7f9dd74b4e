/*
 * Chooses the start procedure of each phase and turns its steps into the signals go() and
 * UpdateLights(). Subclasses decide when to signal; giveStartSignal() holds the shared sequence.
 */
#include "race/CRaceStart.h"

#include "model/CRaceSettings.h"
#include "race/CQualifyingStartNoCondition.h"
#include "race/CRaceStartNoCondition.h"
#include "race/CRaceStartTimer.h"
#include "race/CTrainingStartNoCondition.h"
#include "race/LightsAction.h"

CRaceStart::CRaceStart(QObject* parent) : QObject(parent) {}

CRaceStart::~CRaceStart() = default;

// Start type 1 gives the timed countdown, any other value a flying start. The object has no
// parent, so the caller takes ownership.
CRaceStart* CRaceStart::createForRace(const CRaceSettings& settings)
{
    if (settings.startType() == 1)
        return new CRaceStartTimer(settings.startDelay(), settings.startLightsMinDelay(),
                                   settings.startLightsMaxDelay());
    return new CRaceStartNoCondition;
}

CRaceStart* CRaceStart::createForTraining(const CRaceSettings&)
{
    return new CTrainingStartNoCondition;
}

CRaceStart* CRaceStart::createForQualifying(const CRaceSettings&)
{
    return new CQualifyingStartNoCondition;
}

// Leaves the started flag alone; giveStartSignal() is the path that sets it.
void CRaceStart::vGreenLight()
{
    emit go();
    emit UpdateLights(LightsAction::GreenOn);
}

void CRaceStart::vRedLightOn()
{
    emit UpdateLights(LightsAction::NextRedOn);
}

void CRaceStart::vLightsOff()
{
    emit UpdateLights(LightsAction::AllOff);
}

void CRaceStart::giveStartSignal()
{
    emit UpdateLights(LightsAction::AllOff);
    // Set before go(), so that a directly connected slot already finds isStarted() true.
    m_started = true;
    emit go();
    emit UpdateLights(LightsAction::GreenOn);
}
