#pragma once

#include <memory>
#include <vector>

class CRaceMemberLogic;

// The race logic's lane logics in lane order (index i is lane i and race member i). The race
// logic owns them; conditions only read the list through a pointer.
using CRaceMemberLogicList = std::vector<std::unique_ptr<CRaceMemberLogic>>;
