// Our Linux builds of the device libraries on a machine without the devices: they fail cleanly,
// and the interfaces find them by the program's own search (no test path set) and report it.

#include "io/CIoWarriorIo.h"
#include "io/CParallelPortIo.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtTest>

// The first two tests load each library by its full path and call its C functions directly. The
// last goes through the interface classes, so if it alone fails, the library search or the classes
// are the place to look.
class TestDeviceLibraries : public QObject
{
    Q_OBJECT

private slots:
    void portDriverWithoutParallelPort()
    {
        if (QFileInfo::exists(QStringLiteral("/proc/sys/dev/parport/parport0")))
            QSKIP("this machine has a parallel port");
        QLibrary library(QStringLiteral(KURVOMAT_PLATFORM_LIBRARY_DIR "/libinpout32.so"));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // resolve() returns an untyped pointer, or null for a missing symbol. The compiler can't
        // check these signatures against the library, so they must change together with its
        // exports.
        auto inp32 = reinterpret_cast<short (*)(short)>(library.resolve("Inp32"));
        auto out32 = reinterpret_cast<void (*)(short, short)>(library.resolve("Out32"));
        auto status = reinterpret_cast<int (*)(short)>(library.resolve("InpOutPortStatus"));
        QVERIFY(inp32 && out32 && status);
        QCOMPARE(inp32(0x379), short(0));
        // Out32 returns nothing, so the check is only that a write without a port comes back.
        out32(0x378, 0x55);
        QCOMPARE(status(0x378), 1);
    }

    void ioWarriorKitWithoutDevice()
    {
        // QDir::System is needed because device nodes are not regular files. If /dev/usb doesn't
        // exist, the list is empty and the test goes on.
        if (!QDir(QStringLiteral("/dev/usb"))
                 .entryList({QStringLiteral("iowarrior*")}, QDir::System)
                 .isEmpty())
            QSKIP("this machine has an IO-Warrior");
        QLibrary library(QStringLiteral(KURVOMAT_PLATFORM_LIBRARY_DIR "/libiowkit.so"));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto open = reinterpret_cast<void* (*)()>(library.resolve("IowKitOpenDevice"));
        auto close = reinterpret_cast<void (*)(void*)>(library.resolve("IowKitCloseDevice"));
        auto read = reinterpret_cast<unsigned int (*)(void*, unsigned int, char*, unsigned int)>(
            library.resolve("IowKitRead"));
        auto write =
            reinterpret_cast<unsigned int (*)(void*, unsigned int, const char*, unsigned int)>(
                library.resolve("IowKitWrite"));
        auto productId =
            reinterpret_cast<unsigned int (*)(void*)>(library.resolve("IowKitGetProductId"));
        auto timeout =
            reinterpret_cast<int (*)(void*, unsigned int)>(library.resolve("IowKitSetTimeout"));
        QVERIFY(open && close && read && write && productId && timeout);
        // With no device, open gives a null handle. The calls below pass null as well, and each
        // must return 0 instead of crashing.
        QCOMPARE(open(), nullptr);
        char report[8] = {};
        QCOMPARE(read(nullptr, 1, report, sizeof(report)), 0u);
        QCOMPARE(write(nullptr, 0, report, 5), 0u);
        QCOMPARE(productId(nullptr), 0u);
        QCOMPARE(timeout(nullptr, 1000), 0);
        close(nullptr);
    }

    void interfacesFindTheRealLibraries()
    {
        if (QFileInfo::exists(QStringLiteral("/proc/sys/dev/parport/parport0")))
            QSKIP("this machine has a parallel port");
        CParallelPortIo port;
        // Must be registered before start(), and the test fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "No parallel port at I/O address 0x379");
        port.start();
        QCOMPARE(port.learnInput(0), 0u);
        port.setOutput(1, true);
        port.stop();
        // The thread may still be finishing its loop when stop() returns, so this waits for it.
        QTRY_VERIFY(!port.isRunning());

        CIoWarriorIo warrior;
        QCOMPARE(warrior.productCode(), 0);
        warrior.start();
        // Checked without waiting: when start() returns with no device, no thread may be running.
        QVERIFY(!warrior.isRunning());
        // Without a device this gives all 32 bits set, where the parallel port above gives 0.
        QCOMPARE(warrior.learnInput(0), 0xFFFFFFFFu);
    }
};

QTEST_GUILESS_MAIN(TestDeviceLibraries)
#include "tst_devicelibraries.moc"
