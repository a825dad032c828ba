// core/ShownObjects.h - IsObjectShown for one slot, read once from the
// object list, for the routines that ask it for every entry of the list.
#pragma once

#include "core/ChartModel.h"
#include "core/Objects.h"

namespace caelivo {

class ShownObjects {
public:
    explicit ShownObjects(int slot)
    {
        for (int e = 1; e <= ObjectList.high; ++e) {
            const int n = ObjectList[e].Cislo;
            if (IsValidObjectNumber(n) && ObjectActive[slot][e]) shown_[n] = true;
        }
    }
    // The same answer as IsObjectShown(object, slot) while the list and the
    // flags stay as they were.
    bool operator()(int object) const { return object >= 0 && object <= kLastObjectNumber && shown_[object]; }

private:
    bool shown_[kLastObjectNumber + 1] = {};
};

}  // namespace caelivo
