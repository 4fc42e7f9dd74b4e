/*
 * Builds the interface object for a kind of device, either through one creator per kind or from a
 * stored configuration block. The five IO-Warrior models share one class and differ in the type
 * code given to its constructor. createFromConfiguration() asks IoConfiguration for the type code
 * and hands the whole block to the class chosen. registerWithRaceway() passes that function to
 * CRaceway, which connects the model to the device classes.
 */
#include "io/CRacewayIoFactory.h"

#include "io/CCarreraCuIo.h"
#include "io/CIoWarriorIo.h"
#include "io/CLtAt2560Io.h"
#include "io/CParallelPortIo.h"
#include "io/CRaceControlIo.h"
#include "model/CRaceway.h"
#include "model/IoConfiguration.h"

CRacewayIo* CRacewayIoFactory::createDefaultParallelPortIo()
{
    return new CParallelPortIo;
}

CRacewayIo* CRacewayIoFactory::createParallelPortIo(int baseAddress, int inputOffset,
                                                    int outputOffset)
{
    return new CParallelPortIo(baseAddress, inputOffset, outputOffset);
}

CRacewayIo* CRacewayIoFactory::createIoWarrior24Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior24);
}

CRacewayIo* CRacewayIoFactory::createIoWarrior40Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior40);
}

CRacewayIo* CRacewayIoFactory::createIoWarrior28Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior28);
}

CRacewayIo* CRacewayIoFactory::createIoWarrior56Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior56);
}

CRacewayIo* CRacewayIoFactory::createIoWarrior100Io()
{
    return new CIoWarriorIo(CRacewayIo::IoWarrior100);
}

CRacewayIo* CRacewayIoFactory::createRaceControlIo()
{
    return new CRaceControlIo;
}

CRacewayIo* CRacewayIoFactory::createCarreraCuIo()
{
    return new CCarreraCuIo;
}

CRacewayIo* CRacewayIoFactory::createLtAt2560Io()
{
    return new CLtAt2560Io;
}

CRacewayIo* CRacewayIoFactory::createFromConfiguration(const QByteArray& configuration)
{
    // The type code only picks the class; the settings inside the block are left to its
    // constructor. A new kind of device needs its own case here, otherwise its stored blocks come
    // back as a parallel port.
    switch (IoConfiguration::typeCode(configuration)) {
    case CRacewayIo::IoWarrior24:
    case CRacewayIo::IoWarrior40:
    case CRacewayIo::IoWarrior28:
    case CRacewayIo::IoWarrior56:
    case CRacewayIo::IoWarrior100:
        return new CIoWarriorIo(configuration);
    case CRacewayIo::RaceControl:
        return new CRaceControlIo(configuration);
    case CRacewayIo::CarreraCu:
        return new CCarreraCuIo(configuration);
    case CRacewayIo::LtAt2560:
        return new CLtAt2560Io(configuration);
    case CRacewayIo::ParallelPort:
    default:
        return new CParallelPortIo(configuration);
    }
}

bool CRacewayIoFactory::isCarreraCuConfiguration(const QByteArray& configuration)
{
    return IoConfiguration::typeCode(configuration) == CRacewayIo::CarreraCu;
}

void CRacewayIoFactory::registerWithRaceway()
{
    // A static member function is passed, so no factory object has to exist or outlive this call.
    CRaceway::setIoFactory(&CRacewayIoFactory::createFromConfiguration);
}
