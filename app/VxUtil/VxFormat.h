#ifndef BREVANT_VXFORMAT_H
#define BREVANT_VXFORMAT_H

// printf-style formatting into a text of any length (never truncated,
// never overrunning a buffer).

#include <cstdarg>
#include <string>

std::string vxVFormat(char const* format, std::va_list ap);
std::string vxFormat(char const* format, ...);

#endif
