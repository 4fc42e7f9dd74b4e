#pragma once

#include <QString>

// The start of every car and driver code: the tag, then the name, nothing between or after.
// Readers compare the start case-sensitively and take the rest as the name.
extern const QString qrCodeCarTag;
extern const QString qrCodeDriverTag;
