#ifndef BREVANT_STRFUNC_H
#define BREVANT_STRFUNC_H

// Number and size texts. Each function writes into the caller's buffer and
// returns 0; the longest text produced is 11 characters plus the NUL
// ("4294967295", "1023.999 MB").

// Decimal digits of value, NUL-terminated.
int Convertitoa(unsigned int value, char* string);
// Number of bytes before the first NUL.
int Calcstrlen(char const* str);
// Size / 1024 with one to three truncated fraction digits and one blank.
int GetValToString(unsigned long long Size, char* Str);
// A size in KB as text with a unit: "1023 KB", "1.0 MB", "952.25 MB".
int ConvertSizetoUnits(unsigned long long Size, char* SizenUnit);
// "1.25" -> IntSize 1, Decimal 250 (thousandths). Without a point Decimal
// is left unchanged.
int ConvertDecimaltoInt(char const* str, unsigned long long* IntSize, unsigned int* Decimal);
// A size in MB (Tid 0), GB (1) or TB (2) as 512-byte blocks; other Tid
// values leave *Value unchanged.
int ConvertSztoBlocks(unsigned short Tid, unsigned long long IntSize, unsigned int Decimal, bool dec,
                      unsigned long long* Value);

#endif
