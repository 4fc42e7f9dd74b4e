/*
 * Gives a label the height, width and font size of one table entry.
 */
#include "TrackDisplaySizes.h"

#include "CRichLabel.h"

namespace TrackDisplaySizes {

void apply(CRichLabel* label, const LabelSize& size)
{
    label->setHeight(size.height);
    label->setWidth(size.width);
    label->setFontSize(size.fontSize);
}

} // namespace TrackDisplaySizes
