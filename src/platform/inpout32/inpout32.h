#pragma once

// Port I/O for Linux under the name and functions of the Windows parallel-port driver library:
// Inp32 and Out32 read and write one register of a PC parallel port, addressed by its I/O
// address. The kernel's ppdev interface does the work: an address belongs to the /dev/parportN
// whose base address /proc/sys/dev/parport/parportN/base-addr lists; offset 0 is the data, 1 the
// status and 2 the control register. Other addresses, a missing device or a missing permission
// make reads answer 0 and writes do nothing.

#ifdef __cplusplus
extern "C" {
#endif

#define INPOUT32_API __attribute__((visibility("default")))

INPOUT32_API short Inp32(short portAddress);
INPOUT32_API void Out32(short portAddress, short data);

// Not in the Windows library: whether Inp32 and Out32 reach a port at this address.
enum InpOutPortState
{
    InpOutPortUsable = 0,
    InpOutNoPort = 1,  // no parallel port has a register at this address
    InpOutNoAccess = 2 // the port exists, but /dev/parportN cannot be opened or claimed
};
INPOUT32_API int InpOutPortStatus(short portAddress);

#ifdef __cplusplus
}
#endif
