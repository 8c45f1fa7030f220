// Expected help texts (data/) and a capture of what the print layer puts
// on the screen.
#ifndef HELPGOLDEN_H
#define HELPGOLDEN_H

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ScreenCapture.h"

namespace helpgolden {

// Whole content of a file of data/.
std::string readData(const std::string& fileName);

// The general help of an edition ("brevant", "harbel", "verbix2") for the
// build under test.
std::string generalHelp(const std::string& edition);

// Every help entry of an edition: (help word, text), in table order.
std::vector<std::pair<std::string, std::string>> entries(const std::string& edition);

// The version banner of the default edition.
std::string banner();

// Screen capture shared with the other unit tests.
using ::ScreenCapture;

}  // namespace helpgolden

#endif
