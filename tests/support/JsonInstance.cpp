/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "JsonInstance.h"

template class nlohmann::basic_json<>;
