#pragma once

#include <array>

class CRichLabel;

// Size tables of the lane displays: one entry per DisplaySize 1 to 4.
namespace TrackDisplaySizes {

struct LabelSize
{
    int height;
    int width;
    int fontSize;
};

using LabelSizes = std::array<LabelSize, 4>;

// Entry of a DisplaySize already taken into 1 to 4.
inline const LabelSize& of(const LabelSizes& sizes, int displaySize)
{
    return sizes[std::size_t(displaySize - 1)];
}

void apply(CRichLabel* label, const LabelSize& size);

} // namespace TrackDisplaySizes
