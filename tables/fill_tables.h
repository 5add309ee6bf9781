#pragma once

namespace velmora {

// Every table filler once, in the start-up order.
void FillAllTables();

}  // namespace velmora
