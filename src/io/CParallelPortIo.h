#pragma once

#include "io/CInpOutPort.h"
#include "io/CRacewayIo.h"
#include "io/CSharedLinkUse.h"

#include <memory>

class CPortThread;

// The interface of a PC parallel port (type code 1): a polling thread reads the input register,
// the output word goes to the output register. By default the status register (offset 1) of the
// port at 0x378 is read and its data register (offset 0) written.
class CParallelPortIo : public CRacewayIo
{
    Q_OBJECT

public:
    static constexpr int defaultBaseAddress = 0x378;
    static constexpr int maxBaseAddress = 0xFFFF;
    static constexpr uint defaultOpenState = 127;

    CParallelPortIo();
    CParallelPortIo(int baseAddress, int inputOffset, int outputOffset);
    explicit CParallelPortIo(const QByteArray& configuration);
    ~CParallelPortIo() override;

    void setBaseAddress(int address);
    void setInputOffset(int offset);
    void setOutputOffset(int offset);
    int baseAddress() const;
    int inputOffset() const;
    int outputOffset() const;

    QBitArray activeInputsFor(uint word);

    QBitArray getActiveInputs() override;
    void setOutput(int output, bool on) override;
    uint learnInput(int input) override;
    LearnState learnState() const override;
    void start() override;
    void stop() override;
    // Checks that the port can be used and says so through unavailable() when not.
    void reconnect() override;
    bool isRunning() const override;
    // A block that is no complete parallel-port configuration (another or unknown type code, or
    // too short for its layout) is read as the default configuration, so no I/O address 0 is
    // driven; the stored type code is kept. A block whose base address is no 16-bit I/O
    // address keeps its patterns and outputs and gets the default addresses.
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override;
    void handleIoEvent(QEvent* event) override;

private:
    void createDriverAndThread();
    void passAddressesOn();
    void checkAccess();
    void readConfiguration(const QByteArray& configuration);

    CSharedLinkUse<CInpOutPort> m_driver;
    int m_baseAddress = defaultBaseAddress;
    int m_inputOffset = 1;
    int m_outputOffset = 0;
    std::unique_ptr<CPortThread> m_thread;
};
