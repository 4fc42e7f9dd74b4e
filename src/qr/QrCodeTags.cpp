/*
 * Defines the two prefixes that tell car codes from driver codes.
 */
#include "QrCodeTags.h"

const QString qrCodeCarTag = QStringLiteral("<car>");
const QString qrCodeDriverTag = QStringLiteral("<drv>");
