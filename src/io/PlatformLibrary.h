#pragma once

#include <QString>

class QLibrary;

// Loads one of the device libraries that the program reaches at run time by name (the
// parallel-port driver "inpout32", the IO-Warrior kit "iowkit"). Places, in this order:
//   1. each folder of the environment variable KURVOMAT_PLATFORM_LIBRARY_PATH (":"-separated),
//      which tests and benchmarks point at their fake libraries;
//   2. the plain name through the system's loader (LD_LIBRARY_PATH, the loader cache, the
//      system folders);
//   3. the program's own folder;
//   4. the build tree's folder of our platform libraries, so a program run from the build tree
//      finds them.
// The library stays loaded until the program ends.
namespace PlatformLibrary {

inline constexpr const char* searchPathVariable = "KURVOMAT_PLATFORM_LIBRARY_PATH";

// True when library is loaded; its file name is then the one found.
bool load(QLibrary& library, const QString& baseName);

} // namespace PlatformLibrary
