#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QString>

#include <vector>

// Control of the fake device libraries in FAKE_LIBRARY_DIR, which the interfaces load in place
// of the real ones (the test's environment points KURVOMAT_PLATFORM_LIBRARY_PATH there). Loading
// the same file here gives the same library object, so these calls steer what the interfaces see.
class FakeLibraryControl
{
public:
    explicit FakeLibraryControl(const QString& fileName) : m_library(fileName)
    {
        if (!m_library.load())
            qFatal("%s", qPrintable(m_library.errorString()));
    }

protected:
    template <typename Function>
    void resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        if (!function)
            qFatal("Fake library %s lacks %s", qPrintable(m_library.fileName()), name);
    }

private:
    QLibrary m_library;
};

struct FakeInpOut : FakeLibraryControl
{
    FakeInpOut() : FakeLibraryControl(QStringLiteral(FAKE_LIBRARY_DIR "/libinpout32.so"))
    {
        resolve(reset, "FakeInpOut_reset");
        resolve(setRegister, "FakeInpOut_setRegister");
        resolve(scriptRegister, "FakeInpOut_scriptRegister");
        resolve(scriptStepsLeft, "FakeInpOut_scriptStepsLeft");
        resolve(readCount, "FakeInpOut_readCount");
        resolve(readerThread, "FakeInpOut_readerThread");
        resolve(writeCount, "FakeInpOut_writeCount");
        resolve(write, "FakeInpOut_write");
        resolve(setStatus, "FakeInpOut_setStatus");
        resolve(takeMaxReadGapUs, "FakeInpOut_takeMaxReadGapUs");
        resolve(readDelayCount, "FakeInpOut_readDelayCount");
        resolve(takeReadDelaysUsInto, "FakeInpOut_takeReadDelaysUs");
    }

    // From each register change to its first read, in microseconds; forgets them.
    QList<long> takeReadDelaysUs() const
    {
        // Room for the changes that come between the two calls.
        std::vector<long> buffer(static_cast<size_t>(readDelayCount()) + 1024);
        const int n = takeReadDelaysUsInto(buffer.data(), static_cast<int>(buffer.size()));
        return QList<long>(buffer.begin(), buffer.begin() + n);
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

    void (*reset)() = nullptr;
    void (*setRegister)(unsigned short address, unsigned short value) = nullptr;
    void (*scriptRegister)(unsigned short address, unsigned short value, int reads) = nullptr;
    int (*scriptStepsLeft)(unsigned short address) = nullptr;
    long (*readCount)() = nullptr;
    // The system's thread id of the last reader.
    long (*readerThread)() = nullptr;
    int (*writeCount)() = nullptr;
    long (*write)(int n) = nullptr;
    void (*setStatus)(int status) = nullptr;
    // The longest time between two reads since the last call, in microseconds.
    long (*takeMaxReadGapUs)() = nullptr;
    int (*readDelayCount)() = nullptr;
    int (*takeReadDelaysUsInto)(long* delays, int size) = nullptr;
};

struct FakeIowKit : FakeLibraryControl
{
    FakeIowKit() : FakeLibraryControl(QStringLiteral(FAKE_LIBRARY_DIR "/libiowkit.so"))
    {
        resolve(reset, "FakeIowKit_reset");
        resolve(setInputWord, "FakeIowKit_setInputWord");
        resolve(scriptInputWord, "FakeIowKit_scriptInputWord");
        resolve(scriptStepsLeft, "FakeIowKit_scriptStepsLeft");
        resolve(pinReadCount, "FakeIowKit_pinReadCount");
        resolve(writeCount, "FakeIowKit_writeCount");
        resolve(writeReport, "FakeIowKit_write");
        resolve(lastRequestReport, "FakeIowKit_lastRequest");
        resolve(openHandles, "FakeIowKit_openHandles");
        resolve(timeoutCalls, "FakeIowKit_timeoutCalls");
        resolve(setGateClosed, "FakeIowKit_setGateClosed");
        resolve(waitingAtGate, "FakeIowKit_waitingAtGate");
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

// The RaceControl box library's fake, which the link loads in place of the vendor's.
struct FakeTramx : FakeLibraryControl
{
    FakeTramx() : FakeLibraryControl(QStringLiteral(FAKE_LIBRARY_DIR "/libtramx.so"))
    {
        resolve(setVersion, "FakeTramx_setVersion");
        resolve(setOpenBoxResult, "FakeTramx_setOpenBoxResult");
        resolve(initCalls, "FakeTramx_initCalls");
        resolve(openBoxCalls, "FakeTramx_openBoxCalls");
        resolve(parameter, "FakeTramx_parameter");
    }

    void (*setVersion)(unsigned short) = nullptr;
    void (*setOpenBoxResult)(unsigned short) = nullptr;
    int (*initCalls)() = nullptr;
    int (*openBoxCalls)(int) = nullptr;
    int (*parameter)(int, int) = nullptr;
};
