#pragma once

#include <atomic>

// The one shared access object to the parallel-port driver library "inpout32", counted by its
// users (each CPortThread and each CParallelPortIo holds one count). The address and offsets are
// shared too: the last ones set are used by every parallel-port object; an interface object that
// borrows the port puts them back when it goes (CSharedLinkUse). readPort() is called by
// the polling thread and the GUI thread at once; the driver library serialises its own access.
class CInpOutPort
{
public:
    static CInpOutPort* instance();
    static void release();

    struct Settings
    {
        int baseAddress = 0x378;
        int readOffset = 1;
        int writeOffset = 0;
    };
    Settings settings() const;
    void restoreSettings(const Settings& settings);

    // Addresses are base address + offset cut to 16 bits.
    // The register at base address + read offset, 16 bits widened with sign; 0 without driver.
    int readPort() const;
    // The low 16 bits of value to base address + write offset; nothing without driver.
    void writePort(int value) const;

    void setBaseAddress(int address);
    void setReadOffset(int offset);
    void setWriteOffset(int offset);
    int baseAddress() const;
    int readOffset() const;
    int writeOffset() const;

    enum class Access
    {
        Usable,
        NoDriver,
        NoPort,
        NoPermission
    };

    // Whether the driver was found with both functions.
    bool isLoaded() const;
    // Tells the debug channel when the port at the current addresses cannot be used, and why.
    // A driver that cannot tell counts as usable.
    Access reportAccessProblems() const;
    // Whether the register at the current base address and read offset can be read; a driver
    // that cannot tell counts as usable.
    Access readAccess() const;

private:
    using Inp32Function = short (*)(short);
    using Out32Function = void (*)(short, short);
    using StatusFunction = int (*)(short);

    CInpOutPort();
    ~CInpOutPort();

    static short portAddress(int base, int offset);

    Inp32Function m_inp32 = nullptr;
    Out32Function m_out32 = nullptr;
    StatusFunction m_status = nullptr;
    std::atomic<int> m_baseAddress{0x378};
    std::atomic<int> m_readOffset{1};
    std::atomic<int> m_writeOffset{0};

    static CInpOutPort* s_instance;
    static int s_useCount;
};
