#pragma once

#include <QByteArray>

class CRacewayIo;

// Creates the interface objects: one for a kind of hardware, or one that matches a stored
// configuration. Every creator returns a new object that the caller owns and deletes through
// its CRacewayIo pointer. Holds no state.
class CRacewayIoFactory
{
public:
    static CRacewayIo* createDefaultParallelPortIo();
    static CRacewayIo* createParallelPortIo(int baseAddress, int inputOffset, int outputOffset);
    static CRacewayIo* createIoWarrior24Io();
    static CRacewayIo* createIoWarrior40Io();
    static CRacewayIo* createIoWarrior28Io();
    static CRacewayIo* createIoWarrior56Io();
    static CRacewayIo* createIoWarrior100Io();
    static CRacewayIo* createRaceControlIo();
    static CRacewayIo* createCarreraCuIo();
    static CRacewayIo* createLtAt2560Io();

    // The class named by the block's type code, restored from the block. Unknown codes give a
    // parallel-port interface, which reads a block that is no complete parallel-port
    // configuration as the default one.
    static CRacewayIo* createFromConfiguration(const QByteArray& configuration);
    static bool isCarreraCuConfiguration(const QByteArray& configuration);

    // Makes CRaceway::createIo() use createFromConfiguration. Safe to call more than once.
    static void registerWithRaceway();
};
