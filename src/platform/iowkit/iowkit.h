#pragma once

// The six functions of the IO-Warrior kit that the program uses, for Linux, over the kernel's
// iowarrior driver. The driver makes one node /dev/usb/iowarriorN per USB interface of a chip:
// pipe 0 is interface 0 (the pin report), pipe 1 interface 1 (special modes). Reports are passed
// with their report id in byte 0, as on Windows; the driver's interface-0 reports carry no id, so
// the id byte is dropped on the way out and set to 0 on the way in.

#ifdef __cplusplus
extern "C" {
#endif

#define IOWKIT_API __attribute__((visibility("default")))

typedef void* IowKitHandle;

// Opens the first IO-Warrior found; 0 when there is none.
IOWKIT_API IowKitHandle IowKitOpenDevice(void);
IOWKIT_API void IowKitCloseDevice(IowKitHandle handle);
// Both answer the number of bytes passed, 0 on failure.
IOWKIT_API unsigned int IowKitRead(IowKitHandle handle, unsigned int pipe, char* buffer,
                                   unsigned int length);
IOWKIT_API unsigned int IowKitWrite(IowKitHandle handle, unsigned int pipe, const char* buffer,
                                    unsigned int length);
IOWKIT_API unsigned int IowKitGetProductId(IowKitHandle handle);
// Time-out of reads and writes in milliseconds (1000 after opening). Answers 1 on success.
IOWKIT_API int IowKitSetTimeout(IowKitHandle handle, unsigned int timeoutMs);

#ifdef __cplusplus
}
#endif
