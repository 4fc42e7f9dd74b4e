#pragma once

#include <QByteArray>
#include <QMutex>

// The one shared access object to the first IO-Warrior found through the IO-Warrior kit library
// "iowkit", counted by its users (each CIoWarriorThread and each CIoWarriorIo holds one count).
// The pins form one 32-bit word, read as input word and written as output word. The polling
// thread and the GUI thread both call it; a lock keeps a pin request and its answer together.
class CIoWarriorDevice
{
public:
    static CIoWarriorDevice* instance();
    static void release();

    bool isOpen() const;
    // Whether the library iowkit was found with all its functions.
    bool isLibraryLoaded() const;
    // All pins; 0xFFFFFFFF without a device or for a product without input report.
    uint readPins();
    // The output pins; nothing without a device or for a product without output report.
    void writePins(uint word);
    // 32 (IO-Warrior 40), 16 (24), 50 (56), 19 or 17 (28), 82 (100); 0 for others and without
    // a device.
    int productCode() const;

    // The interface type code of a product code.
    static int typeCodeOfProduct(int productCode);

private:
    using Handle = void*;
    using OpenFunction = Handle (*)();
    using CloseFunction = void (*)(Handle);
    using ReadFunction = unsigned int (*)(Handle, unsigned int, char*, unsigned int);
    using WriteFunction = unsigned int (*)(Handle, unsigned int, const char*, unsigned int);
    using ProductIdFunction = unsigned int (*)(Handle);
    using TimeoutFunction = int (*)(Handle, unsigned int);

    struct Product
    {
        int productId;
        int productCode;
        int inputReportLength;
        int outputReportLength;
    };

    CIoWarriorDevice();
    ~CIoWarriorDevice();

    bool resolveLibrary();
    static const Product* productOf(int productId);

    OpenFunction m_open = nullptr;
    CloseFunction m_close = nullptr;
    ReadFunction m_read = nullptr;
    WriteFunction m_write = nullptr;
    ProductIdFunction m_productId = nullptr;
    TimeoutFunction m_setTimeout = nullptr;

    Handle m_handle = nullptr;
    int m_productIdOpened = 0;
    int m_outputReportLength = 0;
    QByteArray m_inputReport;
    QMutex m_lock;

    static CIoWarriorDevice* s_instance;
    static int s_useCount;
};
