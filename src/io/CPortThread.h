#pragma once

#include "io/CPollingThread.h"

class CInpOutPort;

// Polls the parallel port's input register and posts a CRacewayIoEvent to its receiver on every
// change.
class CPortThread : public CPollingThread
{
public:
    CPortThread();
    ~CPortThread() override;

    void setBaseAddress(int address);
    void setReadOffset(int offset);
    void setWriteOffset(int offset);

protected:
    uint readWord() override;

private:
    CInpOutPort* m_driver = nullptr;
};
