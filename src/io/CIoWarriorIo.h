#pragma once

#include "io/CRacewayIo.h"

#include <memory>

class CIoWarriorDevice;
class CIoWarriorThread;

// The interface of an IO-Warrior 24, 28, 40, 56 or 100 (type codes 2, 6, 3, 7, 8). The pins form
// one 32-bit word, read as input word and written as output word; while the polling thread runs
// it writes the outputs, else they are written at once.
class CIoWarriorIo : public CRacewayIo
{
    Q_OBJECT

public:
    CIoWarriorIo();
    // The type code given wins over the product that is plugged in.
    explicit CIoWarriorIo(int type);
    explicit CIoWarriorIo(const QByteArray& configuration);
    ~CIoWarriorIo() override;

    int productCode() const;
    QBitArray activeInputsFor(uint word);

    QBitArray getActiveInputs() override;
    void setOutput(int output, bool on) override;
    uint learnInput(int input) override;
    LearnState learnState() const override;
    // Starts the polling thread when a device is open; else does nothing.
    // Both say through unavailable() when no IO-Warrior was found.
    void start() override;
    void reconnect() override;
    void stop() override;
    bool isRunning() const override;
    // The stored type code replaces the one of the product.
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override;
    void handleIoEvent(QEvent* event) override;

private:
    bool checkDevice();

    CIoWarriorDevice* m_device = nullptr;
    std::unique_ptr<CIoWarriorThread> m_thread;
};
