#include "inpout32.h"

#include <linux/parport.h>
#include <linux/ppdev.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned registerCount = 3; // data, status, control
constexpr auto retryDelay = std::chrono::seconds(1);

struct Port
{
    unsigned long base = 0;
    int number = -1;
    int fd = -1;
    int state = InpOutNoPort;
};

// The ports found so far. A port that could not be used is looked for again after a delay, so a
// device plugged in or a permission granted later is seen without a restart, and a polling loop
// does not scan /proc on every pass.
class PortTable
{
public:
    ~PortTable()
    {
        for (Port& port : m_ports) {
            if (port.fd >= 0) {
                ioctl(port.fd, PPRELEASE);
                close(port.fd);
            }
        }
    }

    // Runs use(fd, register offset) on the port that holds the address, under the table's lock,
    // so a rescan in another thread never closes the handle while it is in use. Answers the
    // port's state; use runs only for a usable port.
    template <typename Use>
    int withPort(unsigned address, Use&& use)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        if (!m_scanned || (needsRetry() && now - m_lastScan >= retryDelay)) {
            m_scanned = true;
            m_lastScan = now;
            rescan();
        }
        for (const Port& port : m_ports) {
            if (address >= port.base && address < port.base + registerCount) {
                if (port.state == InpOutPortUsable)
                    use(port.fd, static_cast<unsigned>(address - port.base));
                return port.state;
            }
        }
        return InpOutNoPort;
    }

private:
    bool needsRetry() const
    {
        for (const Port& port : m_ports) {
            if (port.fd < 0)
                return true;
        }
        return m_ports.empty();
    }

    void rescan()
    {
        std::vector<Port> found;
        if (DIR* dir = opendir("/proc/sys/dev/parport")) {
            while (dirent* entry = readdir(dir)) {
                int number = -1;
                if (std::sscanf(entry->d_name, "parport%d", &number) != 1 || number < 0)
                    continue;
                const std::string file =
                    std::string("/proc/sys/dev/parport/") + entry->d_name + "/base-addr";
                if (FILE* in = std::fopen(file.c_str(), "r")) {
                    char text[64] = {};
                    if (std::fgets(text, sizeof(text), in)) {
                        Port port;
                        port.base = std::strtoul(text, nullptr, 0);
                        port.number = number;
                        found.push_back(port);
                    }
                    std::fclose(in);
                }
            }
            closedir(dir);
        }
        for (Port& port : found) {
            for (Port& known : m_ports) {
                if (known.fd >= 0 && known.number == port.number && known.base == port.base) {
                    port = known;
                    known.fd = -1; // handed over
                }
            }
            if (port.fd < 0)
                open(port);
        }
        for (const Port& known : m_ports) {
            if (known.fd >= 0) {
                ioctl(known.fd, PPRELEASE);
                close(known.fd);
            }
        }
        m_ports = found;
    }

    static void open(Port& port)
    {
        const std::string device = "/dev/parport" + std::to_string(port.number);
        port.state = InpOutNoAccess;
        const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return;
        if (ioctl(fd, PPCLAIM) != 0) {
            close(fd);
            return;
        }
        port.fd = fd;
        port.state = InpOutPortUsable;
    }

    std::mutex m_mutex;
    bool m_scanned = false;
    std::vector<Port> m_ports;
    std::chrono::steady_clock::time_point m_lastScan;
};

PortTable& ports()
{
    static PortTable table;
    return table;
}

unsigned addressOf(short portAddress)
{
    return static_cast<unsigned short>(portAddress);
}

} // namespace

short Inp32(short portAddress)
{
    static const unsigned long requests[registerCount] = {PPRDATA, PPRSTATUS, PPRCONTROL};
    unsigned char value = 0;
    ports().withPort(addressOf(portAddress), [&value](int fd, unsigned offset) {
        if (ioctl(fd, requests[offset], &value) != 0)
            value = 0;
    });
    return static_cast<short>(value);
}

void Out32(short portAddress, short data)
{
    unsigned char value = static_cast<unsigned char>(data & 0xFF);
    ports().withPort(addressOf(portAddress), [&value](int fd, unsigned offset) {
        if (offset == 0)
            ioctl(fd, PPWDATA, &value);
        else if (offset == 2)
            ioctl(fd, PPWCONTROL, &value);
        // The status register cannot be written.
    });
}

int InpOutPortStatus(short portAddress)
{
    return ports().withPort(addressOf(portAddress), [](int, unsigned) {});
}
