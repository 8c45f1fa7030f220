// Prints the element status tables of an enclosure: the basic table of
// -EncStatus (slots, power supplies, fans, temperature sensors, alarms, SIM
// modules) and the extended table of -EncInfo (voltage sensors, power
// supplies, fans, temperature sensors, chassis).
#ifndef ENCLSTATUSPRINTER_H
#define ENCLSTATUSPRINTER_H

#include "_ENCL_STATUS_EX_T.h"
#include "_ENCL_STATUS_T.h"

class EnclStatusPrinter {
public:
    static void printBasic(const _ENCL_STATUS_T* table);
    static void printExtended(const _ENCL_STATUS_EX_T* table);
    // The text of an SES element status code, with its line end.
    static const char* statusText(unsigned status);

private:
    static void printPowerSupply(const _ENCL_ELEM_STATUS_T& e, unsigned k);
    static void printFan(const _ENCL_ELEM_STATUS_T& e, unsigned k);
    static void printTempSensor(const _ENCL_ELEM_STATUS_T& e, unsigned k);
};

#endif
