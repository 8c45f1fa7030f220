// The JSON type's member functions are compiled once, in JsonInstance.cpp
// (the library test_json, which every test program links): a test source
// only calls them. Included by every test source through the precompiled
// header.
#ifndef JSONINSTANCE_H
#define JSONINSTANCE_H

#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;

#endif
