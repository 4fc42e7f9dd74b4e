#pragma once

#include <QByteArray>

// Facts about a stored hardware interface configuration that the model needs without creating
// an interface object (and so without touching any device).
namespace IoConfiguration {

// The configuration block of a default parallel-port interface (type 1, idle pattern 127,
// base address 0x378, input offset 1, output offset 0): 308 bytes.
QByteArray defaultParallelPortConfiguration();

// The interface type code: the block's first int32 (big-endian); 0 when shorter than 4 bytes.
int typeCode(const QByteArray& configuration);

} // namespace IoConfiguration
