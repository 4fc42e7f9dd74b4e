/*
 * Maps an opaque handle onto up to two nodes of the kernel driver and passes whole reports between
 * the caller's buffer and those nodes. Opening scans the nodes, keeps those of the first chip with
 * an interface 0 and closes the others; the resulting Device owns its descriptors until
 * IowKitCloseDevice deletes it, after which the handle must not be used. Reads and writes first
 * pass reportPipe, which checks pipe and length, and except for pin writes to two chip types then
 * wait with poll for at most the device's time-out.
 */
#include "iowkit.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#if __has_include(<linux/usb/iowarrior.h>)
#include <linux/usb/iowarrior.h>
#else
#include <linux/types.h>
// The kernel driver's interface, as its documentation gives it.
#define CODEMERCS_MAGIC_NUMBER 0xC0
#define IOW_WRITE _IOW(CODEMERCS_MAGIC_NUMBER, 1, __u8*)
#define IOW_READ _IOW(CODEMERCS_MAGIC_NUMBER, 2, __u8*)
struct iowarrior_info
{
    __u32 vendor;
    __u32 product;
    __u8 serial[9];
    __u32 revision;
    __u32 speed;
    __u32 power;
    __u32 if_num;
    __u32 report_size;
};
#define IOW_GETINFO _IOR(CODEMERCS_MAGIC_NUMBER, 3, struct iowarrior_info)
#endif

namespace {

constexpr int maxNodes = 16;
constexpr unsigned int productIoWarrior40 = 0x1500;
constexpr unsigned int productIoWarrior24 = 0x1501;

// Owns its descriptor by convention only: whoever takes fd over sets it to -1, which tells the
// clean-up in IowKitOpenDevice to leave it open.
struct Node
{
    int fd = -1;
    iowarrior_info info{};
};

// Both arrays are indexed by pipe number, and an fd of -1 marks a pipe the chip does not offer.
// The time-out is atomic so that it can be changed while another thread starts a read or write.
struct Device
{
    int fd[2] = {-1, -1};
    unsigned int reportSize[2] = {0, 0};
    unsigned int productId = 0;
    std::atomic<int> timeoutMs{1000};
};

// Node numbers may have gaps, so a number that cannot be opened is skipped and does not end the
// scan. The caller must close the descriptors it gets.
std::vector<Node> openNodes()
{
    std::vector<Node> nodes;
    for (int number = 0; number < maxNodes; ++number) {
        char name[64];
        std::snprintf(name, sizeof(name), "/dev/usb/iowarrior%d", number);
        Node node;
        node.fd = open(name, O_RDWR | O_CLOEXEC);
        if (node.fd < 0)
            continue;
        if (ioctl(node.fd, IOW_GETINFO, &node.info) != 0) {
            close(node.fd);
            continue;
        }
        nodes.push_back(node);
    }
    return nodes;
}

// The serial number tells two chips of the same product apart, so that pipe 1 is not taken from a
// neighbour.
bool sameChip(const Node& a, const Node& b)
{
    return a.info.product == b.info.product &&
           std::memcmp(a.info.serial, b.info.serial, sizeof(a.info.serial)) == 0;
}

Device* deviceOf(IowKitHandle handle)
{
    return static_cast<Device*>(handle);
}

// The open pipe of a read or write request and its report size; false when there is none or
// length fits neither the report nor the report with a leading report id.
bool reportPipe(Device* device, unsigned int pipe, unsigned int length, int& fd, unsigned int& size)
{
    if (pipe >= 2)
        return false;
    fd = device->fd[pipe];
    size = device->reportSize[pipe];
    // With a report size of 8, lengths 8 and 9 pass and everything else is refused.
    return fd >= 0 && size != 0 && (length == size || length == size + 1);
}

bool waitFor(int fd, short events, int timeoutMs)
{
    // A signal does not end the wait. An error or hang-up without the requested event counts as
    // failure, just like a time-out.
    pollfd entry{fd, events, 0};
    int result = 0;
    do {
        result = poll(&entry, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0 && (entry.revents & events) != 0;
}

} // namespace

IowKitHandle IowKitOpenDevice(void)
{
    std::vector<Node> nodes = openNodes();
    Device* device = nullptr;
    for (size_t i = 0; i < nodes.size() && !device; ++i) {
        if (nodes[i].info.if_num != 0)
            continue;
        device = new Device;
        device->fd[0] = nodes[i].fd;
        device->reportSize[0] = nodes[i].info.report_size;
        device->productId = nodes[i].info.product;
        // The descriptor now belongs to the device; without this the loop at the end would close
        // it.
        nodes[i].fd = -1;
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            if (nodes[j].info.if_num == 1 && sameChip(nodes[i], nodes[j])) {
                device->fd[1] = nodes[j].fd;
                device->reportSize[1] = nodes[j].info.report_size;
                nodes[j].fd = -1;
                break;
            }
        }
    }
    for (const Node& node : nodes) {
        if (node.fd >= 0)
            close(node.fd);
    }
    return device;
}

void IowKitCloseDevice(IowKitHandle handle)
{
    Device* device = deviceOf(handle);
    if (!device)
        return;
    for (int fd : device->fd) {
        if (fd >= 0)
            close(fd);
    }
    delete device;
}

unsigned int IowKitRead(IowKitHandle handle, unsigned int pipe, char* buffer, unsigned int length)
{
    Device* device = deviceOf(handle);
    int fd = -1;
    unsigned int size = 0;
    if (!device || !buffer || !reportPipe(device, pipe, length, fd, size))
        return 0;
    if (!waitFor(fd, POLLIN, device->timeoutMs.load()))
        return 0;
    // For a report size of 8 and a length of 9, the report lands in bytes 1 to 8, byte 0 becomes 0
    // and the answer is 9.
    char* data = length == size ? buffer : buffer + 1;
    const ssize_t got = read(fd, data, size);
    if (got != static_cast<ssize_t>(size))
        return 0;
    if (data != buffer)
        buffer[0] = 0;
    return length;
}

unsigned int IowKitWrite(IowKitHandle handle, unsigned int pipe, const char* buffer,
                         unsigned int length)
{
    Device* device = deviceOf(handle);
    int fd = -1;
    unsigned int size = 0;
    if (!device || !buffer || !reportPipe(device, pipe, length, fd, size))
        return 0;
    const char* data = length == size ? buffer : buffer + 1;
    const bool pinReportOfSmallChip = pipe == 0 && (device->productId == productIoWarrior24 ||
                                                    device->productId == productIoWarrior40);
    if (pinReportOfSmallChip) {
        // The driver sets the pins of these chips with a synchronous control request.
        char copy[64] = {};
        // The copy is cut at 64 bytes to stay inside the array; a shorter report leaves zeros
        // behind it.
        std::memcpy(copy, data, size < sizeof(copy) ? size : sizeof(copy));
        return ioctl(fd, IOW_WRITE, copy) == 0 ? length : 0;
    }
    if (!waitFor(fd, POLLOUT, device->timeoutMs.load()))
        return 0;
    return write(fd, data, size) == static_cast<ssize_t>(size) ? length : 0;
}

unsigned int IowKitGetProductId(IowKitHandle handle)
{
    Device* device = deviceOf(handle);
    return device ? device->productId : 0;
}

int IowKitSetTimeout(IowKitHandle handle, unsigned int timeoutMs)
{
    Device* device = deviceOf(handle);
    if (!device)
        return 0;
    // poll takes a signed int and waits without limit on a negative one, so 0xFFFFFFFF is stored
    // as 2147483647 and not as -1.
    device->timeoutMs.store(static_cast<int>(timeoutMs > 0x7FFFFFFFu ? 0x7FFFFFFFu : timeoutMs));
    return 1;
}
