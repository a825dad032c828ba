// platform/canvas/Canvas.cpp - the state every scene starts from.
#include "platform/canvas/Canvas.h"

namespace caelivo::canvas {

void Canvas::beginScene()
{
    state_ = DrawState{};
}

}  // namespace caelivo::canvas
