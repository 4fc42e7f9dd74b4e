/*
 * Opens a device through a library loaded at run time and exchanges its pins as one 32-bit word.
 * The constructor does all the setup: it resolves the library, opens the device, takes the report
 * lengths from a product table and sets the pins high. Later calls rely on what it left behind, as
 * a null handle or a zero report length makes reads return all ones and writes do nothing. Users
 * share the object through instance() and release(), and the last release closes the device.
 */
#include "io/CIoWarriorDevice.h"

#include "io/CRacewayIo.h"
#include "io/PlatformLibrary.h"

#include <QDebug>
#include <QLibrary>
#include <QMutexLocker>

namespace {

constexpr unsigned int inputPipe = 1;  // special-mode interface: read all pins on request
constexpr unsigned int outputPipe = 0; // pin interface
constexpr unsigned int outputTimeoutMs = 1000;
constexpr char readAllPinsRequest = static_cast<char>(0xFF);
// Report bytes past the 32 pins of the word; 1 leaves those pins high, as after opening.
constexpr char unusedPinsByte = static_cast<char>(0xFF);

} // namespace

CIoWarriorDevice* CIoWarriorDevice::s_instance = nullptr;
int CIoWarriorDevice::s_useCount = 0;

CIoWarriorDevice* CIoWarriorDevice::instance()
{
    if (!s_instance)
        s_instance = new CIoWarriorDevice;
    ++s_useCount;
    return s_instance;
}

void CIoWarriorDevice::release()
{
    // Surplus releases are ignored, so the object is deleted exactly when the count falls from 1
    // to 0.
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

const CIoWarriorDevice::Product* CIoWarriorDevice::productOf(int productId)
{
    // Each row holds product id, product code, input report length and output report length, the
    // lengths including the leading report id byte. A row with zero lengths is a known product
    // that is neither read nor written.
    static const Product products[] = {
        {0x1500, 32, 8, 5},  {0x1501, 16, 8, 3},  {0x1502, 0, 0, 0},    {0x1503, 50, 64, 8},
        {0x1504, 19, 64, 5}, {0x1505, 17, 64, 5}, {0x1506, 82, 64, 13},
    };
    for (const Product& product : products) {
        if (product.productId == productId)
            return &product;
    }
    return nullptr;
}

int CIoWarriorDevice::typeCodeOfProduct(int productCode)
{
    switch (productCode) {
    case 32:
        return CRacewayIo::IoWarrior40;
    case 50:
        return CRacewayIo::IoWarrior56;
    case 17:
    case 19:
        return CRacewayIo::IoWarrior28;
    case 82:
        return CRacewayIo::IoWarrior100;
    // Product code 16 lands here, and so does 0, which productCode() returns without a device.
    default:
        return CRacewayIo::IoWarrior24;
    }
}

CIoWarriorDevice::CIoWarriorDevice()
{
    if (!resolveLibrary())
        return;
    m_handle = m_open();
    if (!m_handle)
        return;
    m_productIdOpened = static_cast<int>(m_productId(m_handle));
    // An unknown product keeps an empty input report and output length 0, so it stays open but its
    // pins are not touched.
    if (const Product* product = productOf(m_productIdOpened)) {
        m_inputReport = QByteArray(product->inputReportLength, '\0');
        m_outputReportLength = product->outputReportLength;
    }
    // Must come last, because writePins() needs the handle and the output report length set above.
    writePins(0xFFFFFFFFu);
}

CIoWarriorDevice::~CIoWarriorDevice()
{
    if (m_handle)
        m_close(m_handle);
}

bool CIoWarriorDevice::resolveLibrary()
{
    // The library stays loaded after the QLibrary object is gone.
    QLibrary library;
    if (!PlatformLibrary::load(library, QStringLiteral("iowkit"))) {
        qDebug() << "IO-Warrior library iowkit not found:" << library.errorString();
        return false;
    }
    m_open = reinterpret_cast<OpenFunction>(library.resolve("IowKitOpenDevice"));
    m_close = reinterpret_cast<CloseFunction>(library.resolve("IowKitCloseDevice"));
    m_read = reinterpret_cast<ReadFunction>(library.resolve("IowKitRead"));
    m_write = reinterpret_cast<WriteFunction>(library.resolve("IowKitWrite"));
    m_productId = reinterpret_cast<ProductIdFunction>(library.resolve("IowKitGetProductId"));
    m_setTimeout = reinterpret_cast<TimeoutFunction>(library.resolve("IowKitSetTimeout"));
    if (m_open && m_close && m_read && m_write && m_productId && m_setTimeout)
        return true;
    qDebug() << "IO-Warrior library" << library.fileName() << "lacks one of its functions";
    // m_open doubles as the "library complete" flag for isLibraryLoaded(), so it is cleared when
    // any function is missing.
    m_open = nullptr;
    return false;
}

bool CIoWarriorDevice::isOpen() const
{
    return m_handle != nullptr;
}

bool CIoWarriorDevice::isLibraryLoaded() const
{
    return m_open != nullptr;
}

uint CIoWarriorDevice::readPins()
{
    // The word is taken from bytes 1 to 4, so a report shorter than 5 bytes would be read past its
    // end.
    if (!m_handle || m_inputReport.size() < 5)
        return 0xFFFFFFFFu;
    // The buffer is shared by all callers, and the answer overwrites the request in it, so the
    // lock must span write, read and decoding.
    QMutexLocker locker(&m_lock);
    char* report = m_inputReport.data();
    const auto length = static_cast<unsigned int>(m_inputReport.size());
    report[0] = readAllPinsRequest;
    m_write(m_handle, inputPipe, report, length);
    m_read(m_handle, inputPipe, report, length);
    // Going through uchar stops a byte of 0x80 or more from spreading its sign over the higher
    // bytes. Report bytes 01 02 00 80 after the id give the word 0x80000201.
    const auto byte = [report](int i) { return static_cast<uint>(static_cast<uchar>(report[i])); };
    return byte(1) | byte(2) << 8 | byte(3) << 16 | byte(4) << 24;
}

void CIoWarriorDevice::writePins(uint word)
{
    if (!m_handle || m_outputReportLength == 0)
        return;
    QByteArray report(m_outputReportLength, unusedPinsByte);
    report[0] = 0; // report id of the pin report
    // A 3-byte report takes only the low 16 bits: word 0x0000FF7F becomes 00 7F FF. A longer
    // report takes all four bytes, and the rest keep the filler value.
    const int wordBytes = qMin(4, m_outputReportLength - 1);
    for (int i = 0; i < wordBytes; ++i)
        report[1 + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
    // The report is local, so only the device calls need the lock.
    QMutexLocker locker(&m_lock);
    m_setTimeout(m_handle, outputTimeoutMs);
    m_write(m_handle, outputPipe, report.constData(), static_cast<unsigned int>(report.size()));
}

int CIoWarriorDevice::productCode() const
{
    if (!m_handle)
        return 0;
    const Product* product = productOf(static_cast<int>(m_productId(m_handle)));
    return product ? product->productCode : 0;
}
