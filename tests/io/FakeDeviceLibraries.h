#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QString>

// Control of the fake device libraries in FAKE_LIBRARY_DIR, which the interfaces load in place
// of the real ones (the test's environment points KURVOMAT_PLATFORM_LIBRARY_PATH there). Loading
// the same file here gives the same library object, so these calls steer what the interfaces see.
template <typename Function>
Function resolveFake(QLibrary& library, const char* name)
{
    auto function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qFatal("Fake library %s lacks %s", qPrintable(library.fileName()), name);
    return function;
}

struct FakeInpOut
{
    FakeInpOut() : library(QStringLiteral(FAKE_LIBRARY_DIR "/libinpout32.so"))
    {
        if (!library.load())
            qFatal("%s", qPrintable(library.errorString()));
        reset = resolveFake<void (*)()>(library, "FakeInpOut_reset");
        setRegister = resolveFake<void (*)(unsigned short, unsigned short)>(
            library, "FakeInpOut_setRegister");
        scriptRegister = resolveFake<void (*)(unsigned short, unsigned short, int)>(
            library, "FakeInpOut_scriptRegister");
        scriptStepsLeft =
            resolveFake<int (*)(unsigned short)>(library, "FakeInpOut_scriptStepsLeft");
        readCount = resolveFake<long (*)()>(library, "FakeInpOut_readCount");
        writeCount = resolveFake<int (*)()>(library, "FakeInpOut_writeCount");
        write = resolveFake<long (*)(int)>(library, "FakeInpOut_write");
        setStatus = resolveFake<void (*)(int)>(library, "FakeInpOut_setStatus");
        takeMaxReadGapUs = resolveFake<long (*)()>(library, "FakeInpOut_takeMaxReadGapUs");
    }

    // The values written to address, in order.
    QList<int> writesTo(int address) const
    {
        QList<int> values;
        for (int n = 0; n < writeCount(); ++n) {
            const long entry = write(n);
            if ((entry >> 16) == address)
                values.append(static_cast<int>(entry & 0xFFFF));
        }
        return values;
    }

    QLibrary library;
    void (*reset)() = nullptr;
    void (*setRegister)(unsigned short address, unsigned short value) = nullptr;
    void (*scriptRegister)(unsigned short address, unsigned short value, int reads) = nullptr;
    int (*scriptStepsLeft)(unsigned short address) = nullptr;
    long (*readCount)() = nullptr;
    int (*writeCount)() = nullptr;
    long (*write)(int n) = nullptr;
    void (*setStatus)(int status) = nullptr;
    // The longest time between two reads since the last call, in microseconds.
    long (*takeMaxReadGapUs)() = nullptr;
};

struct FakeIowKit
{
    FakeIowKit() : library(QStringLiteral(FAKE_LIBRARY_DIR "/libiowkit.so"))
    {
        if (!library.load())
            qFatal("%s", qPrintable(library.errorString()));
        reset = resolveFake<void (*)(unsigned int)>(library, "FakeIowKit_reset");
        setInputWord = resolveFake<void (*)(unsigned int)>(library, "FakeIowKit_setInputWord");
        scriptInputWord =
            resolveFake<void (*)(unsigned int, int)>(library, "FakeIowKit_scriptInputWord");
        scriptStepsLeft = resolveFake<int (*)()>(library, "FakeIowKit_scriptStepsLeft");
        pinReadCount = resolveFake<long (*)()>(library, "FakeIowKit_pinReadCount");
        writeCount = resolveFake<int (*)()>(library, "FakeIowKit_writeCount");
        writeReport = resolveFake<int (*)(int, char*, int)>(library, "FakeIowKit_write");
        lastRequestReport = resolveFake<int (*)(char*, int)>(library, "FakeIowKit_lastRequest");
        openHandles = resolveFake<int (*)()>(library, "FakeIowKit_openHandles");
        timeoutCalls = resolveFake<int (*)()>(library, "FakeIowKit_timeoutCalls");
        setGateClosed = resolveFake<void (*)(int)>(library, "FakeIowKit_setGateClosed");
        waitingAtGate = resolveFake<int (*)()>(library, "FakeIowKit_waitingAtGate");
    }

    QByteArray report(int n) const
    {
        char buffer[64] = {};
        const int length = writeReport(n, buffer, sizeof(buffer));
        return length < 0 ? QByteArray() : QByteArray(buffer, length);
    }

    QByteArray lastReport() const { return report(writeCount() - 1); }

    QByteArray lastRequest() const
    {
        char buffer[64] = {};
        return QByteArray(buffer, lastRequestReport(buffer, sizeof(buffer)));
    }

    QLibrary library;
    void (*reset)(unsigned int productId) = nullptr;
    void (*setInputWord)(unsigned int word) = nullptr;
    void (*scriptInputWord)(unsigned int word, int reads) = nullptr;
    int (*scriptStepsLeft)() = nullptr;
    long (*pinReadCount)() = nullptr;
    int (*writeCount)() = nullptr;
    int (*writeReport)(int n, char* buffer, int size) = nullptr;
    int (*lastRequestReport)(char* buffer, int size) = nullptr;
    int (*openHandles)() = nullptr;
    int (*timeoutCalls)() = nullptr;
    void (*setGateClosed)(int closed) = nullptr;
    int (*waitingAtGate)() = nullptr;
};
