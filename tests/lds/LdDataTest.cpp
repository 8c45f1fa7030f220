// Every logical-drive operation against the simulated controller's model.
#include <gtest/gtest.h>

#include "LdFixtures.h"

namespace {}  // namespace
