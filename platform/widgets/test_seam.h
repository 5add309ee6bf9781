// Test seam of the widgets room: what a test may put in place of the real
// thing here, and nothing else. The program itself never calls it.
#pragma once

#include <functional>

#include "platform/widgets/msgbox.h"

namespace velmora::test_seam {

using MsgBoxRecorder = std::function<void(const MsgBoxCall&)>;
// Message boxes go to the recorder instead of the screen, so that no box ever
// blocks a test; an empty recorder restores the real box.
void SetMsgBoxRecorder(MsgBoxRecorder recorder);

}  // namespace velmora::test_seam
